#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "app/history_keeper.h"
#include "app/main_view.h"
#include "app/ribbon_commands.h"
#include "engine/translation.h"
#include "engine/word_list.h"
#include "messages/messages.h"

namespace tarvo {

// Typing and pasting stop at this many characters; text the program puts in is never cut.
inline constexpr std::int64_t kSourceLimit = 254;
// The virtual-key code of F5, whatever the toolkit calls it.
inline constexpr int kKeyF5 = 116;

inline const std::string kLimitMessage = messageText(Message::sourceLimitReached, Audience::window,
                                                     {{"limit", std::to_string(kSourceLimit)}});
inline const std::string kNewQuestion = messageText(Message::newTextQuestion, Audience::window);
inline const std::string kFontResetMessage = messageText(Message::fontReset, Audience::window);
inline const std::string kTitleInformation =
    messageText(Message::titleInformation, Audience::window);
inline const std::string kTitleNotice = messageText(Message::titleNotice, Audience::window);

// The direction panel's tool tip as the window is designed, before any command has set the flag,
// and as the commands that set the flag write it.
inline constexpr std::string_view kInitialDirectionToolTip = "Bahasa Indonesia - Bahasa Lampung";
inline std::string_view directionToolTip(const Direction& direction) {
    return isIndonesianToLampung(direction.flag) ? "Indonesia - Bahasa Lampung"
                                                 : "Bahasa Lampung - Indonesia";
}

// Characters left before the limit. A wide type: an opened document may hold far more than a
// 16-bit counter can count down.
std::int64_t charactersLeft(std::string_view sourceText);

// The main window's behaviour: the direction, the character counter, F5, clearing the target,
// the commands and the routing of the ribbon's events. Everything it shows goes through the view.
class MainController {
public:
    // `userWords` joins the user's own words to the dictionaries at every translation.
    MainController(MainView& view, DictionaryLoader dictionaries, RecordSupplement userWords = {});

    // The window as designed, before the first change of the source text.
    void start();

    // Keeps every translation from now on in `file`, read when first needed. An empty `file`
    // keeps them for this run only, and `unavailable` tells the user why.
    void keepHistoryIn(std::filesystem::path file, std::string unavailable = {});

    // Window events.
    void sourceChanged();
    // The user undid a change of the source: the counter follows, but text brought back is the
    // user's own and is not warned about again.
    void sourceRestored();
    // Returns whether the key was consumed; F5 never is.
    bool sourceKeyDown(int virtualKey);
    // A key that produces a character (Backspace included), before it takes effect.
    void sourceKeyPress();
    void sourceFocused();

    // Commands.
    void translate();
    void swap();
    // Turns the direction and translates the source as it stands, for a text written in the
    // other language: unlike swap(), the translation does not move into the source.
    void translateOtherWay();
    void newDocument();
    void save();
    void open();
    // Open without the dialog: a document named at start. Same messages and result as open().
    void openFile(const std::string& name);
    void about();
    void donation();
    void resetFont();
    // The history window; the entry chosen comes back into both areas with its direction.
    void showHistory();
    void bringBack(const HistoryEntry& entry);

    // The ribbon's six events, routed by the event and the identifier alone (kRibbonRoutes).
    void ribbonButtonClick(std::string_view id, std::string_view caption);
    void ribbonMenuClick(std::string_view id, std::string_view caption);
    void ribbonMainMenuClick();
    void ribbonCatClick(std::string_view id, std::string_view caption);
    void ribbonTabClick(std::string_view id, std::string_view caption);
    void ribbonCustomClick(std::string_view id, std::string_view caption);
    void route(RibbonEvent event, std::string_view id);
    void run(Command command);

    std::string directionFlag() const { return flag_; }
    // The language a text area holds now: the source the direction translates from, the
    // translation the other. The one place that decides it for the views.
    WordSide languageIn(bool sourceArea) const {
        return isIndonesianToLampung(flag_) == sourceArea ? WordSide::indonesian
                                                          : WordSide::lampung;
    }

private:
    // The flag and the status panel that names it always change together.
    void setDirection(const Direction& direction);
    // Translates the source as it stands, swapping once when the text comes out unchanged, and
    // shows each pass in the areas as it would have appeared had the passes run one by one.
    TranslationReport translateSource();

    void tellProblems(const TranslationReport& report);
    // Keeps what the areas now show, unless the dictionary could not be read at all.
    void recordTranslation(const TranslationReport& report);
    void markUnknownWords(const TranslationReport& report);
    // Tells the learner when the source reads as the other language; any change of the source
    // or the direction takes the hint away.
    void hintDirection(const TranslationReport& report);
    void dropDirectionHint();
    void runTranslate();
    void runSwap();
    void runNewDocument();
    void runOpen();
    // Runs a command that may replace the source as one step the user can undo.
    template <typename Command>
    void asSourceCommand(Command command);
    // Every change the controller makes to the source goes here, so it knows which changes make
    // one step to undo.
    void replaceSource(const std::string& text);

    MainView& view_;
    DictionaryLoader dictionaries_;
    RecordSupplement userWords_;
    std::string flag_{kIndonesianToLampung.flag};
    // Problems already told, so repeating a translation does not repeat the message.
    std::set<std::string> toldProblems_;
    std::optional<HistoryKeeper> history_;
    bool directionHinted_ = false;
    // How deep in source commands, and whether the current one has opened its undo step.
    int sourceCommandDepth_ = 0;
    bool sourceStepOpen_ = false;
};

}  // namespace tarvo
