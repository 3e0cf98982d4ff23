#include "app/main_controller.h"

#include <filesystem>
#include <system_error>

#include "app/direction_hint.h"
#include "app/word_hints.h"
#include "core/file_io.h"
#include "core/file_queries.h"
#include "core/utf8.h"
#include "core/utf8_path.h"
#include "engine/pass_problem.h"
#include "engine/unknown_spans.h"
#include "userdata/document.h"

namespace tarvo {
namespace {

// At most this many notices about the user's word list go into one message.
constexpr std::size_t kNoticesShown = 10;

std::string windowText(Message message, std::initializer_list<MessageField> fields = {}) {
    return messageText(message, Audience::window, fields);
}

}  // namespace

std::int64_t charactersLeft(std::string_view sourceText) {
    return kSourceLimit - static_cast<std::int64_t>(countCodePoints(sourceText));
}

MainController::MainController(MainView& view, DictionaryLoader dictionaries,
                               RecordSupplement userWords)
    : view_(view), dictionaries_(std::move(dictionaries)), userWords_(std::move(userWords)) {}

void MainController::start() {
    flag_ = std::string(kIndonesianToLampung.flag);
    view_.setDirectionPanel(std::string(kIndonesianToLampung.name),
                            std::string(kInitialDirectionToolTip));
    view_.setCounterPanel("Counter");
}

void MainController::keepHistoryIn(std::filesystem::path file, std::string unavailable) {
    history_.emplace(std::move(file), std::move(unavailable), [this](const std::string& text) {
        view_.showMessage(text, std::string(kTitleInformation));
    });
}

void MainController::sourceChanged() {
    dropDirectionHint();
    const std::int64_t left = charactersLeft(view_.sourceText());
    view_.setCounterPanel("Count : " + std::to_string(left));
    if (left <= 0) {
        view_.showMessage(std::string(kLimitMessage), std::string(kTitleInformation));
        view_.showDonation();
    }
}

void MainController::sourceRestored() {
    dropDirectionHint();
    view_.setCounterPanel("Count : " + std::to_string(charactersLeft(view_.sourceText())));
}

template <typename Command>
void MainController::asSourceCommand(Command command) {
    if (sourceCommandDepth_++ == 0) {
        sourceStepOpen_ = false;
    }
    try {
        command();
    } catch (...) {
        --sourceCommandDepth_;
        throw;
    }
    --sourceCommandDepth_;
}

void MainController::replaceSource(const std::string& text) {
    // Inside a command the first change opens the step and the later ones join it; the text the
    // area already holds is no change and opens nothing.
    const bool changes = text != view_.sourceText();
    const bool inCommand = sourceCommandDepth_ > 0;
    view_.setSourceText(text, inCommand && sourceStepOpen_);
    if (changes) {
        sourceStepOpen_ = inCommand;
    }
}

bool MainController::sourceKeyDown(int virtualKey) {
    if (virtualKey == kKeyF5) {
        translate();
    }
    return false;
}

void MainController::sourceKeyPress() {
    if (countCodePoints(view_.sourceText()) == 1) {
        view_.setTargetText({});
    }
}

void MainController::sourceFocused() {
    if (view_.sourceText().empty()) {
        view_.setTargetText({});
    }
}

void MainController::translate() {
    asSourceCommand([this] { runTranslate(); });
}

TranslationReport MainController::translateSource() {
    const std::string source = view_.sourceText();
    view_.setTargetText(source);
    TranslationReport report = translateWithAutoSwap(source, flag_, dictionaries_, userWords_);
    const TranslationPass& first = report.passes.front();
    if (first.end != PassEnd::unreadable) {
        view_.setTargetText(report.autoSwapped ? source : first.text);
    }
    if (report.autoSwapped) {
        // The swap puts the unchanged translation back into the source; the counter sees it
        // after the flag has changed.
        setDirection(directionOf(report.passes.back().flag));
        replaceSource(view_.targetText());
        view_.setTargetText(view_.sourceText());
        const TranslationPass& second = report.passes.back();
        if (second.end != PassEnd::unreadable) {
            view_.setTargetText(second.text);
        }
    }
    return report;
}

void MainController::runTranslate() {
    const TranslationReport report = translateSource();
    markUnknownWords(report);
    hintDirection(report);
    tellProblems(report);
    recordTranslation(report);
}

void MainController::swap() {
    asSourceCommand([this] { runSwap(); });
}

void MainController::runSwap() {
    setDirection(oppositeOf(flag_));
    replaceSource(view_.targetText());
    const TranslationReport report = translateSource();
    markUnknownWords(report);
    hintDirection(report);
    tellProblems(report);
    recordTranslation(report);
}

void MainController::translateOtherWay() {
    asSourceCommand([this] {
        setDirection(oppositeOf(flag_));
        runTranslate();
    });
}

void MainController::recordTranslation(const TranslationReport& report) {
    if (!history_ || report.passes.empty() || report.passes.back().end == PassEnd::unreadable) {
        return;
    }
    // The areas and the flag as the last pass left them: after an automatic swap, the text
    // the user typed was taken as the other language, and that is what is kept.
    history_->record({0, flag_, view_.sourceText(), view_.targetText()});
}

void MainController::showHistory() {
    if (!history_) {
        return;
    }
    const History& history = history_->entries();
    if (const std::optional<HistoryEntry> chosen = view_.chooseFromHistory(history)) {
        bringBack(*chosen);
    }
}

void MainController::bringBack(const HistoryEntry& entry) {
    asSourceCommand([&] {
        setDirection(directionOf(entry.directionFlag));
        replaceSource(entry.source);
        view_.setTargetText(entry.translation);
    });
}

void MainController::newDocument() {
    asSourceCommand([this] { runNewDocument(); });
}

void MainController::runNewDocument() {
    if (view_.sourceText().empty()) {
        return;
    }
    if (!view_.askYesNo(std::string(kNewQuestion), std::string(kTitleNotice))) {
        return;
    }
    replaceSource({});
    view_.setTargetText({});
    setDirection(kIndonesianToLampung);
    view_.focusSource();
}

void MainController::save() {
    const std::string text = view_.sourceText();
    if (text.empty()) {
        return;
    }
    const std::string name = view_.askSaveFileName();
    if (name.empty()) {
        return;
    }
    const std::filesystem::path path = pathFromUtf8(name);
    const NameKind kind = nameKind(path);
    if (kind == NameKind::folder || kind == NameKind::other) {
        // Nothing to ask: a folder, a FIFO or a device is not replaced by a document.
        const FileError refused =
            kind == NameKind::folder
                ? FileError(path, "is a folder, not a file", FileProblem::folder)
                : FileError(path, "is not a regular file", FileProblem::notRegularFile);
        view_.showMessage(messageLines({windowText(Message::documentNotSaved), name,
                                        fileProblemText(refused, Audience::window)}),
                          std::string(kTitleInformation));
        return;
    }
    if (kind == NameKind::file) {
        // A read-only document was marked so on purpose: replacing it is asked in those words.
        const std::string question =
            isReadOnlyFile(path)
                ? messageLines({windowText(Message::documentReadOnly, {{"file", name}}),
                                windowText(Message::documentReplaceQuestion)})
                : windowText(Message::documentExists, {{"file", name}});
        if (!view_.askYesNo(question, std::string(kTitleNotice))) {
            return;
        }
    }
    try {
        saveDocument(path, text, view_.chosenFileType());
    } catch (const FileError& error) {
        view_.showMessage(messageLines({windowText(Message::documentNotSaved), name,
                                        fileProblemText(error, Audience::window)}),
                          std::string(kTitleInformation));
    }
}

void MainController::open() {
    asSourceCommand([this] { runOpen(); });
}

void MainController::runOpen() {
    const std::string name = view_.askOpenFileName();
    if (name.empty()) {
        return;
    }
    openFile(name);
}

void MainController::openFile(const std::string& name) {
    OpenedText opened;
    try {
        opened = openDocument(pathFromUtf8(name), view_.chosenFileType());
    } catch (const DocumentTooLarge&) {
        view_.showMessage(messageLines({windowText(Message::documentTooLarge), name,
                                        windowText(Message::documentSizeLimit)}),
                          std::string(kTitleInformation));
        return;
    } catch (const FileError& error) {
        // The text on screen stays: a file that cannot be read must not cost the user it.
        view_.showMessage(messageLines({windowText(Message::documentNotOpened), name,
                                        fileProblemText(error, Audience::window)}),
                          std::string(kTitleInformation));
        return;
    }
    replaceSource(opened.text);
    if (opened.replacedBytes > 0) {
        view_.showMessage(
            windowText(Message::documentBytesReplaced,
                       {{"count", std::to_string(opened.replacedBytes)}, {"file", name}}),
            std::string(kTitleInformation));
    }
    runTranslate();
}

void MainController::about() {
    view_.showAbout();
}

void MainController::donation() {
    view_.showDonation();
}

void MainController::resetFont() {
    view_.resetSourceFont();
    view_.showMessage(std::string(kFontResetMessage), std::string(kTitleInformation));
}

void MainController::ribbonButtonClick(std::string_view id, std::string_view) {
    route(RibbonEvent::ButtonClick, id);
}

void MainController::ribbonMenuClick(std::string_view id, std::string_view) {
    route(RibbonEvent::MenuClick, id);
}

void MainController::ribbonMainMenuClick() {
    route(RibbonEvent::MainMenuClick, {});
}

void MainController::ribbonCatClick(std::string_view id, std::string_view) {
    route(RibbonEvent::CatClick, id);
}

void MainController::ribbonTabClick(std::string_view id, std::string_view) {
    route(RibbonEvent::TabClick, id);
}

void MainController::ribbonCustomClick(std::string_view id, std::string_view) {
    route(RibbonEvent::CustomClick, id);
}

void MainController::route(RibbonEvent event, std::string_view id) {
    if (const std::optional<Command> command = ribbonCommand(event, id)) {
        run(*command);
    }
}

void MainController::run(Command command) {
    switch (command) {
        case Command::New:
            newDocument();
            break;
        case Command::Save:
            save();
            break;
        case Command::Open:
            open();
            break;
        case Command::Translate:
            translate();
            break;
        case Command::Swap:
            swap();
            break;
        case Command::About:
            about();
            break;
        case Command::Donation:
            donation();
            break;
        case Command::RefreshRibbon:
            view_.refreshRibbon();
            break;
        case Command::ResetFont:
            resetFont();
            break;
        case Command::History:
            showHistory();
            break;
        case Command::WordDatabase:
            view_.showWordDatabase();
            break;
        case Command::LargerText:
            view_.changeTextSize(1);
            break;
        case Command::SmallerText:
            view_.changeTextSize(-1);
            break;
        case Command::Settings:
            view_.showSettings();
            break;
        case Command::KeyList:
            view_.showKeyList(keyList());
            break;
        case Command::TranslateOtherWay:
            translateOtherWay();
            break;
    }
}

void MainController::setDirection(const Direction& direction) {
    flag_ = std::string(direction.flag);
    dropDirectionHint();
    view_.setDirectionPanel(std::string(direction.name), std::string(directionToolTip(direction)));
}

void MainController::markUnknownWords(const TranslationReport& report) {
    // The last pass made the translation on screen, from the source as it now stands. Without
    // a dictionary no word is known or unknown.
    if (report.passes.empty() || report.passes.back().end == PassEnd::unreadable) {
        view_.markUnknownWords({}, false);
        return;
    }
    const std::string target = view_.targetText();
    if (target.size() > kMarkedTranslationBytes) {
        view_.markUnknownWords({}, true);
        return;
    }
    const TranslationPass& last = report.passes.back();
    view_.markUnknownWords(
        unknownWordsInTranslation(view_.sourceText(), target, last.records, last.hits), false);
}

void MainController::tellProblems(const TranslationReport& report) {
    bool anyProblem = false;
    std::vector<std::string> notices;
    for (const TranslationPass& pass : report.passes) {
        for (const Problem& problem : pass.notices) {
            anyProblem = true;
            std::string notice = problemText(problem, Audience::window);
            if (toldProblems_.insert(notice).second) {
                notices.push_back(std::move(notice));
            }
        }
    }
    // What the user's word list had to say (a skipped line, a file that cannot be read) is told
    // once, together, until it no longer applies; the first few of many, and how many more, so
    // the message fits on the screen.
    if (!notices.empty()) {
        std::string text;
        for (std::size_t i = 0; i < notices.size() && i < kNoticesShown; ++i) {
            text += (text.empty() ? "" : "\r\n") + notices[i];
        }
        if (notices.size() > kNoticesShown) {
            text +=
                "\r\n" + windowText(Message::moreNotices,
                                    {{"count", std::to_string(notices.size() - kNoticesShown)}});
        }
        view_.showMessage(text, std::string(kTitleInformation));
    }
    for (const TranslationPass& pass : report.passes) {
        const std::string problem = passProblemText(pass, pass.dictionaryFile, Audience::window);
        if (problem.empty()) {
            continue;
        }
        anyProblem = true;
        // Translating stays quiet about a problem it has told once; the translation itself
        // (the source copied unchanged, or the records read so far) is already on screen.
        if (toldProblems_.insert(problem).second) {
            view_.showMessage(messageLines({windowText(Message::translationIncomplete), problem}),
                              std::string(kTitleInformation));
        }
    }
    if (!anyProblem) {
        toldProblems_.clear();
    }
}

void MainController::hintDirection(const TranslationReport& report) {
    // After an automatic swap the text already runs the way it reads.
    if (report.autoSwapped || report.passes.empty()) {
        return;
    }
    const TranslationPass& pass = report.passes.back();
    const std::optional<Direction> better =
        betterDirection(view_.sourceText(), pass, dictionaries_, userWords_);
    if (!better) {
        return;
    }
    const std::string language = isIndonesianToLampung(better->flag) ? "Indonesia" : "Lampung";
    const std::string here = isIndonesianToLampung(better->flag) ? "Lampung" : "Indonesia";
    view_.showDirectionHint(
        windowText(Message::directionHint, {{"language", language}}),
        windowText(Message::directionHintToolTip, {{"language", language}, {"here", here}}));
    directionHinted_ = true;
}

void MainController::dropDirectionHint() {
    if (directionHinted_) {
        directionHinted_ = false;
        view_.showDirectionHint({}, {});
    }
}

}  // namespace tarvo
