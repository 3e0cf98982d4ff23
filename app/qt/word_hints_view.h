#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "app/word_hints.h"
#include "engine/unknown_spans.h"

class QPalette;
class QPlainTextEdit;

namespace tarvo {

// The learner's help over the two text areas: the words of the translation that were left
// untranslated carry a dotted underline (the text and what copying gives stay as they are),
// and resting the pointer on a word of either area shows what the word list says about it.
// The translation area's tool tip also tells how many words are unknown.
class WordHintsView : public QObject {
public:
    // `languageIn` tells which language an area (the source or not) holds now.
    WordHintsView(QPlainTextEdit* source, QPlainTextEdit* target, std::filesystem::path detailsFile,
                  std::filesystem::path userWordList,
                  std::function<WordSide(bool sourceArea)> languageIn, QObject* parent = nullptr);
    ~WordHintsView() override;

    // Marks these words of the target area's text (as the window's model gives it); they go
    // when the text changes.
    // With `leftOut`, the translation was too long to look at its words: the tool tip says so.
    void markUnknownWords(const std::vector<TextSpan>& words, bool leftOut = false);
    // The marked words, as positions in the target area's document, in order.
    struct Mark {
        int from = 0;
        int to = 0;
    };
    const std::vector<Mark>& marks() const { return marks_; }
    // The marks drawn now: those in the visible part of the area. A long text may hold hundreds
    // of thousands of unknown words, and the text area's cost of drawing its marks grows with
    // their number at every paint and every blink of the caret, so only these are handed to it
    // and they follow the view as it scrolls or changes size.
    std::pair<std::size_t, std::size_t> drawnMarks() const { return drawn_; }

    // The tool tip's text for the pointer at `point` of an area's viewport; empty when none.
    QString toolTipAt(const QPlainTextEdit* area, QPoint point);

    // The underline's colour, chosen against the area's background so it reads in light and
    // dark palettes alike.
    static QColor markColour(const QPalette& palette);

    WordHintSource& details() { return details_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Hint {
        QString text;
        QRect region;  // where the pointer may move with the tip staying up
    };
    Hint hintAt(const QPlainTextEdit* area, QPoint point);
    // Hands the marks in view to the target area; `always` also when the same ones are drawn.
    void showMarks(bool always = true);
    // The document positions from the first to the last character the target area shows.
    std::pair<int, int> visibleRange() const;
    const QPlainTextEdit* areaOfViewport(const QObject* viewport) const;

    QPointer<QPlainTextEdit> source_;
    QPointer<QPlainTextEdit> target_;
    WordHintSource details_;
    std::function<WordSide(bool sourceArea)> languageIn_;
    std::vector<Mark> marks_;
    bool leftOut_ = false;
    // The range of marks_ drawn now, first and one past the last.
    std::pair<std::size_t, std::size_t> drawn_{0, 0};
    // Set while the marks are put in place, so their own change is not taken for a new text.
    bool marking_ = false;
    // The area whose word tip is up, so that a change of its text takes the tip away.
    const QPlainTextEdit* tipArea_ = nullptr;
    // Set while the marks drawn wait to follow a change of the view.
    bool followPending_ = false;
};

}  // namespace tarvo
