#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/main_controller.h"
#include "app/main_view.h"
#include "core/file_io.h"

namespace tarvo::testing {

// A main window without a screen: it holds the texts and panels, answers questions from queues
// and writes everything it is asked to show into one log, so tests can check what happened in
// which order.
class FakeMainView : public MainView {
public:
    MainController* controller = nullptr;

    std::string source;
    std::string target;
    std::string directionText;
    std::string directionToolTip;
    std::string directionHint;
    std::string directionHintToolTip;
    std::string counter;
    std::vector<std::string> log;
    std::deque<bool> answers;           // askYesNo answers; "No" when empty
    std::deque<std::string> saveNames;  // save dialog results; cancelled when empty
    std::deque<std::string> openNames;  // open dialog results; cancelled when empty
    bool sourceFontReset = false;
    FileType fileType = FileType::document;  // the type every file dialog returns
    // The history window's choices, as positions in its list (newest first); closed when empty.
    std::deque<std::size_t> historyPicks;
    std::vector<HistoryEntry> shownHistory;  // what the history window last listed
    // The source texts the user can go back to, most recent last, as the text area keeps them.
    std::vector<std::string> undoSteps;

    std::string sourceText() const override { return source; }
    void setSourceText(const std::string& text) override {
        log.push_back("source=" + text);
        if (text == source) {
            return;
        }
        if (!inCommand_ || !stepOpen_) {
            undoSteps.push_back(source);
            stepOpen_ = inCommand_;
        }
        source = text;
        if (controller) {
            controller->sourceChanged();
        }
    }
    void beginSourceCommand() override {
        inCommand_ = true;
        stepOpen_ = false;
    }
    void endSourceCommand() override { inCommand_ = false; }
    // Typing: the window's own change, reported like any other.
    void type(const std::string& text) {
        undoSteps.push_back(source);
        source = text;
        controller->sourceChanged();
    }
    // Ctrl+Z in the source area.
    void undo() {
        if (undoSteps.empty()) {
            return;
        }
        source = undoSteps.back();
        undoSteps.pop_back();
        controller->sourceRestored();
    }
    std::string targetText() const override { return target; }
    void setTargetText(const std::string& text) override {
        log.push_back("target=" + text);
        target = text;
    }
    // Kept apart from the log: the marks follow every translation.
    std::vector<TextSpan> unknownMarks;
    bool marksLeftOut = false;
    void markUnknownWords(const std::vector<TextSpan>& words, bool leftOut) override {
        unknownMarks = words;
        marksLeftOut = leftOut;
    }
    // Kept, not logged: the hint comes and goes beside the commands the log follows.
    void showDirectionHint(const std::string& text, const std::string& toolTip) override {
        directionHint = text;
        directionHintToolTip = toolTip;
    }
    void setDirectionPanel(const std::string& text, const std::string& toolTip) override {
        log.push_back("direction=" + text);
        directionText = text;
        directionToolTip = toolTip;
    }
    void setCounterPanel(const std::string& text) override {
        log.push_back("counter=" + text);
        counter = text;
    }
    void showMessage(const std::string& text, const std::string& title) override {
        log.push_back("message " + title + ": " + text);
    }
    bool askYesNo(const std::string& text, const std::string& title) override {
        log.push_back("ask " + title + ": " + text);
        if (answers.empty()) {
            return false;
        }
        bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void showAbout() override { log.push_back("about"); }
    void showDonation() override { log.push_back("donation"); }
    std::string askSaveFileName() override { return next(saveNames, "save dialog"); }
    std::string askOpenFileName() override { return next(openNames, "open dialog"); }
    FileType chosenFileType() const override { return fileType; }
    std::optional<HistoryEntry> chooseFromHistory(const History& history) override {
        log.push_back("history window");
        shownHistory = history.newestFirst();
        if (historyPicks.empty()) {
            return std::nullopt;
        }
        const std::size_t pick = historyPicks.front();
        historyPicks.pop_front();
        if (pick >= shownHistory.size()) {
            return std::nullopt;
        }
        return shownHistory[pick];
    }
    void focusSource() override { log.push_back("focus source"); }
    void resetSourceFont() override {
        log.push_back("font reset");
        sourceFontReset = true;
    }
    void refreshRibbon() override { log.push_back("ribbon refresh"); }

    // Log entries that start with `prefix`.
    std::vector<std::string> entries(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& entry : log) {
            if (entry.starts_with(prefix)) {
                found.push_back(entry);
            }
        }
        return found;
    }

private:
    bool inCommand_ = false;
    bool stepOpen_ = false;

    std::string next(std::deque<std::string>& names, const char* what) {
        log.push_back(what);
        if (names.empty()) {
            return {};
        }
        std::string name = names.front();
        names.pop_front();
        return name;
    }
};

// Dictionaries held in memory by file name; a name not there cannot be read.
inline DictionaryLoader dictionariesFrom(std::map<std::string, std::string> files) {
    return [files = std::move(files)](std::string_view name) {
        auto found = files.find(std::string(name));
        if (found == files.end()) {
            throw FileError(std::string(name), "No such file or directory", FileProblem::missing);
        }
        return found->second;
    };
}

}  // namespace tarvo::testing
