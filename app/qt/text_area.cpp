#include "app/qt/text_area.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <memory>

#include "app/qt/text_model.h"

namespace tarvo {
namespace {

bool producesCharacter(const QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return true;
        case Qt::Key_Delete:
            return false;
        default:
            return !event->text().isEmpty();
    }
}

// What a key would put into the text, or nothing when it inserts no text.
QString insertedText(const QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        return QStringLiteral("\n");
    }
    const QString text = event->text();
    if (text.isEmpty() || !text.front().isPrint()) {
        return {};
    }
    return text;
}

// Puts `text` in place of the whole document through `cursor`. By position: moving to the
// document's end would lay the old text out first.
void replaceWhole(QTextCursor& cursor, const QString& text) {
    cursor.setPosition(0);
    cursor.setPosition(cursor.document()->characterCount() - 1, QTextCursor::KeepAnchor);
    if (text.isEmpty()) {
        cursor.removeSelectedText();
    } else {
        cursor.insertText(text);
    }
}

bool hasLongUnbrokenRun(const QString& text, qsizetype longest) {
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > longest) {
            return true;
        }
    }
    return false;
}

}  // namespace

TextArea::TextArea(QWidget* parent) : QPlainTextEdit(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true);
    // Whatever changed the text (an undo included), the wrapping fits it.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        fitWrapping(document()->toRawText(), false);
        keepLongLinesShaped();
    });
}

void TextArea::keepLongLinesShaped() {
    // Qt drops a paragraph's shaped glyphs after laying it out and after each paint, and shapes
    // the whole paragraph again at the next paint: for a paragraph of a million characters that
    // is a good part of a second at every blink of the caret. Long paragraphs keep theirs.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block.length() > kLongestUncachedLine && !block.layout()->cacheEnabled()) {
            block.layout()->setCacheEnabled(true);
        }
    }
}

void TextArea::fitWrapping(const QString& text, bool beforeSetting) {
    const bool anywhere = hasLongUnbrokenRun(text, kLongestWrappedWord);
    // Changing the mode lays out the text the area holds. Before a new text is set, that is the
    // old one, which may be the long run: only wrapping anywhere is chosen ahead of the text.
    if (beforeSetting && !anywhere) {
        return;
    }
    const QTextOption::WrapMode mode =
        anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != mode) {
        setWordWrapMode(mode);
    }
}

void TextArea::setText(const QString& text) {
    fitWrapping(text, true);
    // As setPlainText does, with no step to undo and the cursor at the start, but without its
    // selecting the whole new text to reset its format: that lays a long text out once more.
    const bool undo = document()->isUndoRedoEnabled();
    document()->setUndoRedoEnabled(false);
    QTextCursor cursor(document());
    replaceWhole(cursor, text);
    document()->setUndoRedoEnabled(undo);
    setTextCursor(QTextCursor(document()));
}

qsizetype TextArea::room() const {
    const qsizetype kept =
        modelLength(document()->toRawText()) - modelLength(textCursor().selectedText());
    return limit - kept;
}

void TextArea::replaceText(const QString& text, bool joinPrevious) {
    fitWrapping(text, true);
    QTextCursor cursor(document());
    if (joinPrevious) {
        cursor.joinPreviousEditBlock();
    } else {
        cursor.beginEditBlock();
    }
    replaceWhole(cursor, text);
    cursor.endEditBlock();
    // As after setting the text: the cursor at the start, the view at the top.
    moveCursor(QTextCursor::Start);
}

void TextArea::undoByUser() {
    undoing_ = true;
    undo();
    undoing_ = false;
}

void TextArea::keyPressEvent(QKeyEvent* event) {
    if (!isReadOnly() && event == QKeySequence::Undo) {
        if (onKeyDown) {
            onKeyDown(0);
        }
        undoByUser();
        event->accept();
        return;
    }
    if (onKeyDown) {
        onKeyDown(event->key() == Qt::Key_F5 ? 116 : 0);
    }
    if (producesCharacter(event) && onCharacterKey) {
        onCharacterKey();
    }
    if (!isReadOnly()) {
        const QString inserted = insertedText(event);
        if (!inserted.isEmpty() && modelLength(inserted) > room()) {
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TextArea::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    if (onFocusIn) {
        onFocusIn();
    }
}

void TextArea::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly() || !source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    const QString fitting = fittingPrefix(source->text(), room());
    if (fitting.isEmpty()) {
        return;
    }
    QString text = fitting;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    insertPlainText(text);
    ensureCursorVisible();
}

void TextArea::inputMethodEvent(QInputMethodEvent* event) {
    if (!isReadOnly() && !event->commitString().isEmpty() &&
        modelLength(event->commitString()) > room()) {
        QInputMethodEvent fitted(event->preeditString(), event->attributes());
        fitted.setCommitString(fittingPrefix(event->commitString(), room()),
                               event->replacementStart(), event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&fitted);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void TextArea::contextMenuEvent(QContextMenuEvent* event) {
    std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    // The menu's Undo goes the same way as Ctrl+Z.
    if (auto* undoAction = menu->findChild<QAction*>(QStringLiteral("edit-undo"))) {
        disconnect(undoAction, &QAction::triggered, nullptr, nullptr);
        connect(undoAction, &QAction::triggered, this, [this] { undoByUser(); });
    }
    QAction* add = nullptr;
    const QString selection = textCursor().selectedText().trimmed();
    if (onAddToWordList) {
        menu->addSeparator();
        add = menu->addAction(QStringLiteral("Tambahkan ke kamus saya\u2026"));
        add->setObjectName(QStringLiteral("addToWordList"));
        add->setEnabled(!selection.isEmpty());
    }
    // The window opens once the menu has closed, not from inside its event loop.
    if (menu->exec(event->globalPos()) == add && add) {
        onAddToWordList(selection);
    }
}

}  // namespace tarvo
