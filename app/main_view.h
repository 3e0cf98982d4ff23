#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/command_keys.h"
#include "engine/unknown_spans.h"
#include "userdata/document.h"
#include "userdata/history.h"

namespace tarvo {

class MainController;

// What the main window's behaviour needs from the window itself. Texts are UTF-8 and every line
// break in them is CR LF, whatever the toolkit uses inside its text areas: a line break counts as
// two characters toward the 254-character limit and is written as CR LF in a document.
class MainView {
public:
    virtual ~MainView() = default;

    virtual std::string sourceText() const = 0;
    // A change of the source area. When the text differs from what the area holds, the view
    // reports it through MainController::sourceChanged before returning, exactly as it does for
    // typing; setting the text the area already holds is no change. The change is a step the
    // user can undo in the source area, or, with `joinLastStep`, part of the step the last change
    // made (the controller decides: a command that replaces the source twice, Swap followed by an
    // automatic swap, is undone at once); undoing it is reported through
    // MainController::sourceRestored.
    virtual void setSourceText(const std::string& text, bool joinLastStep = false) = 0;
    virtual std::string targetText() const = 0;
    virtual void setTargetText(const std::string& text) = 0;
    // The words of the translation that no record translated, as they stand in targetText(),
    // told after every translation; an empty list takes the marks away. `leftOut`: the
    // translation is too long for its words to be looked at, and the view says so instead. A view
    // that shows no marks may leave this as it is.
    virtual void markUnknownWords(const std::vector<TextSpan>& words, bool leftOut) {
        (void)words;
        (void)leftOut;
    }

    // Status panel 1 (the direction) and panel 3 (the characters left).
    virtual void setDirectionPanel(const std::string& text, const std::string& toolTip) = 0;
    virtual void setCounterPanel(const std::string& text) = 0;
    // A hint in the status bar that the source seems written in the other language, with its
    // tool tip; an empty text takes it away. A view without the hint may leave this as it is.
    virtual void showDirectionHint(const std::string& text, const std::string& toolTip) {
        (void)text;
        (void)toolTip;
    }

    // Modal message boxes with an information icon.
    virtual void showMessage(const std::string& text, const std::string& title) = 0;
    virtual bool askYesNo(const std::string& text, const std::string& title) = 0;

    // Modal windows: the caller goes on when they are closed.
    virtual void showAbout() = 0;
    virtual void showDonation() = 0;

    // The document dialogs; an empty name means the user cancelled.
    virtual std::string askSaveFileName() = 0;
    virtual std::string askOpenFileName() = 0;
    // The file type the user chose in the dialog that last returned a name.
    virtual FileType chosenFileType() const = 0;

    // The history window, modal: the entry the user chose to bring back, or nothing.
    virtual std::optional<HistoryEntry> chooseFromHistory(const History& history) = 0;

    // The windows and the text size the learner's tab reaches: the word-database window and the
    // settings window (modal), one step of the text size of both areas (+1 larger, -1 smaller)
    // and the list of the window's keys.
    virtual void showWordDatabase() = 0;
    virtual void showSettings() = 0;
    virtual void changeTextSize(int steps) = 0;
    virtual void showKeyList(const std::vector<KeyListLine>& lines) = 0;

    virtual void focusSource() = 0;
    virtual void resetSourceFont() = 0;
    virtual void refreshRibbon() = 0;
};

}  // namespace tarvo
