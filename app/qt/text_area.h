#pragma once

#include <QPlainTextEdit>
#include <functional>

namespace tarvo {

// A text area of the main window: several lines, no scroll bars, and at most `limit` characters
// typed or pasted (a line break counts two). Text the program sets is never cut, so the area
// may hold more; typing then adds nothing until the text is shorter than the limit again.
class TextArea : public QPlainTextEdit {
public:
    explicit TextArea(QWidget* parent = nullptr);

    qsizetype limit = 254;

    // Key down with the key's virtual-key code (F5 is 116; other keys give 0).
    std::function<void(int virtualKey)> onKeyDown;
    // A key that produces a character, Backspace included, before it takes effect.
    std::function<void()> onCharacterKey;
    std::function<void()> onFocusIn;
    // Set to offer "Tambahkan ke kamus saya…" in the context menu; told the selected text.
    std::function<void(const QString& selection)> onAddToWordList;

    // True while an undo the user asked for (Ctrl+Z or the context menu) changes the text.
    bool undoing() const { return undoing_; }
    // Replaces the whole text as one step the user can undo; with `joinPrevious` the change
    // joins the step before it.
    void replaceText(const QString& text, bool joinPrevious);
    // Sets the whole text, with no step to undo.
    void setText(const QString& text);

    // Lines are wrapped at word boundaries, unless the text holds a run of more than this many
    // characters with no blank to break at: Qt's search for a word boundary then costs time in
    // proportion to the square of the run's length (minutes for a long document without spaces),
    // so such a text is wrapped anywhere, which costs time in proportion to its length.
    static constexpr qsizetype kLongestWrappedWord = 1000;
    // Paragraphs longer than this keep their shaped glyphs between paints (see
    // keepLongLinesShaped); shorter ones are shaped again cheaply whenever they are painted.
    static constexpr int kLongestUncachedLine = 4096;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void undoByUser();
    // Chooses how lines wrap for `text`: once it is set, or ahead of setting it.
    void fitWrapping(const QString& text, bool beforeSetting);
    void keepLongLinesShaped();

    // Room left for new text when the selection is replaced.
    qsizetype room() const;

    bool undoing_ = false;
};

}  // namespace tarvo
