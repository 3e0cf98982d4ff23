#include "app/qt/word_hints_view.h"

#include <QAbstractTextDocumentLayout>
#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <string>

#include "app/qt/text_model.h"
#include "messages/messages.h"
#include "widgets/qt_text.h"

namespace tarvo {
namespace {

// The document position of every character boundary of `raw`, with the byte offset it has in
// the model's text (UTF-8, a line break as CR LF).
struct Boundary {
    std::size_t byte = 0;
    int position = 0;
};
std::vector<Boundary> boundariesOf(const QString& raw) {
    std::vector<Boundary> boundaries;
    boundaries.reserve(std::size_t(raw.size()) + 1);
    std::size_t bytes = 0;
    qsizetype i = 0;
    while (i < raw.size()) {
        boundaries.push_back({bytes, int(i)});
        const QChar c = raw[i];
        if (const qsizetype lineBreak = lineBreakAt(raw, i)) {
            bytes += 2;
            i += lineBreak;
        } else if (c.isHighSurrogate() && i + 1 < raw.size() && raw[i + 1].isLowSurrogate()) {
            bytes += 4;
            i += 2;
        } else {
            bytes += c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 ? 2 : 3;
            ++i;
        }
    }
    boundaries.push_back({bytes, int(raw.size())});
    return boundaries;
}

std::optional<int> positionOf(const std::vector<Boundary>& boundaries, std::size_t byte) {
    const auto at = std::lower_bound(
        boundaries.begin(), boundaries.end(), byte,
        [](const Boundary& boundary, std::size_t value) { return boundary.byte < value; });
    if (at == boundaries.end() || at->byte != byte) {
        return std::nullopt;
    }
    return at->position;
}

// Rich text, so that nothing the user wrote is taken for markup, with the lines kept as they are:
// a tool tip wrapped at its default width would break "saya (Indonesia) -> nyak (Lampung)".
QString asToolTip(const QString& text) {
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

}  // namespace

WordHintsView::WordHintsView(QPlainTextEdit* source, QPlainTextEdit* target,
                             std::filesystem::path detailsFile, std::filesystem::path userWordList,
                             std::function<WordSide(bool sourceArea)> languageIn, QObject* parent)
    : QObject(parent),
      source_(source),
      target_(target),
      details_(std::move(detailsFile), std::move(userWordList)),
      languageIn_(std::move(languageIn)) {
    for (QPlainTextEdit* area : {source, target}) {
        area->viewport()->installEventFilter(this);
    }
    target->installEventFilter(this);
    // A word's tip describes the text under the pointer; once that text is replaced (a swap,
    // a translation, an opened document, typing) the tip would describe a word no longer there.
    for (QPlainTextEdit* area : {source, target}) {
        connect(area, &QPlainTextEdit::textChanged, this, [this, area] {
            if (tipArea_ == area) {
                tipArea_ = nullptr;
                QToolTip::hideText();
            }
        });
    }
    connect(target, &QPlainTextEdit::textChanged, this, [this] {
        if (!marking_ && !marks_.empty()) {
            marks_.clear();
            showMarks();
        }
    });
    // The marks drawn follow what the area shows: scrolled, resized, or laid out anew at another
    // text size. Once the area has settled, not from inside its own layout.
    auto follow = [this] {
        if (!followPending_) {
            followPending_ = true;
            QTimer::singleShot(0, this, [this] {
                followPending_ = false;
                showMarks(false);
            });
        }
    };
    connect(target->verticalScrollBar(), &QScrollBar::valueChanged, this, follow);
    connect(target->horizontalScrollBar(), &QScrollBar::valueChanged, this, follow);
    connect(target->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged,
            this, follow);
}

WordHintsView::~WordHintsView() {
    for (QPlainTextEdit* area : {source_.data(), target_.data()}) {
        if (area) {
            area->viewport()->removeEventFilter(this);
            area->removeEventFilter(this);
        }
    }
}

QColor WordHintsView::markColour(const QPalette& palette) {
    // A warm red on light backgrounds, a light orange on dark ones: both stand apart from the
    // text colour and from the selection.
    const bool dark = palette.color(QPalette::Base).lightness() < 128;
    return dark ? QColor(0xFF, 0xA0, 0x70) : QColor(0xC0, 0x30, 0x20);
}

void WordHintsView::markUnknownWords(const std::vector<TextSpan>& words, bool leftOut) {
    marks_.clear();
    leftOut_ = leftOut;
    if (target_) {
        const std::vector<Boundary> boundaries = boundariesOf(target_->document()->toRawText());
        for (const TextSpan& word : words) {
            const std::optional<int> from = positionOf(boundaries, word.offset);
            const std::optional<int> to = positionOf(boundaries, word.offset + word.length);
            if (from && to && *from < *to) {
                marks_.push_back({*from, *to});
            }
        }
        std::sort(marks_.begin(), marks_.end(),
                  [](const Mark& a, const Mark& b) { return a.from < b.from; });
    }
    showMarks();
}

std::pair<int, int> WordHintsView::visibleRange() const {
    const QRect view = target_->viewport()->rect();
    const int first = target_->cursorForPosition(view.topLeft()).position();
    const int last = target_->cursorForPosition(view.bottomRight()).position();
    return {first, last};
}

void WordHintsView::showMarks(bool always) {
    if (!target_) {
        return;
    }
    // The marks that overlap the visible characters; marks_ are in order and never overlap.
    std::pair<std::size_t, std::size_t> inView{0, 0};
    if (!marks_.empty()) {
        const auto [first, last] = visibleRange();
        const auto begin = std::lower_bound(marks_.begin(), marks_.end(), first,
                                            [](const Mark& mark, int at) { return mark.to <= at; });
        const auto end = std::upper_bound(begin, marks_.end(), last,
                                          [](int at, const Mark& mark) { return at < mark.from; });
        inView = {std::size_t(begin - marks_.begin()), std::size_t(end - marks_.begin())};
    }
    if (!always && inView == drawn_) {
        return;
    }
    drawn_ = inView;
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::DotLine);
    format.setUnderlineColor(markColour(target_->palette()));
    QList<QTextEdit::ExtraSelection> selections;
    for (std::size_t i = drawn_.first; i < drawn_.second; ++i) {
        const Mark& mark = marks_[i];
        QTextEdit::ExtraSelection selection;
        selection.cursor = QTextCursor(target_->document());
        selection.cursor.setPosition(mark.from);
        selection.cursor.setPosition(mark.to, QTextCursor::KeepAnchor);
        selection.format = format;
        selections.push_back(selection);
    }
    marking_ = true;
    target_->setExtraSelections(selections);
    marking_ = false;
}

const QPlainTextEdit* WordHintsView::areaOfViewport(const QObject* viewport) const {
    for (const QPlainTextEdit* area : {source_.data(), target_.data()}) {
        if (area && area->viewport() == viewport) {
            return area;
        }
    }
    return nullptr;
}

QString WordHintsView::toolTipAt(const QPlainTextEdit* area, QPoint point) {
    return hintAt(area, point).text;
}

WordHintsView::Hint WordHintsView::hintAt(const QPlainTextEdit* area, QPoint point) {
    if (!area || (area != source_ && area != target_)) {
        return {};
    }
    Hint hint;
    hint.region = area->viewport()->rect();
    QStringList parts;
    const QTextCursor cursor = area->cursorForPosition(point);
    const QTextBlock block = cursor.block();
    const QString blockText = block.text();
    const std::string utf8 = blockText.toStdString();
    const int inBlock = cursor.positionInBlock();
    // The pointer lies over the character after the cursor position or the one before it.
    std::optional<TextSpan> word;
    for (const int character : {inBlock, inBlock - 1}) {
        if (character < 0 || character >= blockText.size()) {
            continue;
        }
        const std::size_t byte = std::size_t(blockText.left(character).toUtf8().size());
        if ((word = wordAt(utf8, byte))) {
            break;
        }
    }
    if (word) {
        // Only when the pointer is on the word itself, not beside it or below the last line.
        const int from = int(qtFromUtf8(std::string_view(utf8).substr(0, word->offset)).size());
        const int to = from + int(qtFromUtf8(utf8.substr(word->offset, word->length)).size());
        QTextCursor start(block);
        start.setPosition(block.position() + from);
        QTextCursor end(block);
        end.setPosition(block.position() + to);
        const QRect first = area->cursorRect(start);
        const QRect last = area->cursorRect(end);
        const bool oneLine = first.top() == last.top();
        const bool over = point.y() >= first.top() && point.y() <= last.bottom() &&
                          (!oneLine || (point.x() >= first.left() && point.x() <= last.right()));
        if (over) {
            if (oneLine) {
                // The tip goes when the pointer leaves the word.
                hint.region = QRect(first.topLeft(), last.bottomRight());
            }
            const std::string text = utf8.substr(word->offset, word->length);
            const WordSide likely = languageIn_(area == source_);
            const int position = block.position() + from;
            const auto mark = std::lower_bound(marks_.begin(), marks_.end(), position,
                                               [](const Mark& m, int at) { return m.from < at; });
            if (area == target_ && mark != marks_.end() && mark->from == position) {
                parts << qtFromUtf8(
                    messageText(Message::unknownWordTip, Audience::window, {{"word", text}}));
            }
            const std::string details = details_.toolTipFor(text, likely);
            if (!details.empty()) {
                parts << qtFromUtf8(details);
            }
        }
    }
    if (area == target_ && !marks_.empty()) {
        parts << qtFromUtf8(unknownWordsToolTip(marks_.size()));
    }
    if (area == target_ && leftOut_) {
        parts << qtFromUtf8(unknownWordsLeftOutToolTip(kMarkedTranslationBytes));
    }
    hint.text = parts.join(QStringLiteral("\n\n"));
    return hint;
}

bool WordHintsView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target_ && event->type() == QEvent::PaletteChange) {
        showMarks();
        return false;
    }
    if (target_ && watched == target_->viewport() && event->type() == QEvent::Resize) {
        QTimer::singleShot(0, this, [this] { showMarks(false); });
        return false;
    }
    if (event->type() != QEvent::ToolTip) {
        return false;
    }
    const QPlainTextEdit* area = areaOfViewport(watched);
    if (!area) {
        return false;
    }
    auto* help = static_cast<QHelpEvent*>(event);
    const Hint hint = hintAt(area, help->pos());
    if (hint.text.isEmpty()) {
        // Nothing to say here: the area's own tool tip, if it has one, is shown as usual.
        tipArea_ = nullptr;
        QToolTip::hideText();
        return false;
    }
    tipArea_ = area;
    QToolTip::showText(help->globalPos(), asToolTip(hint.text), area->viewport(), hint.region);
    return true;
}

}  // namespace tarvo
