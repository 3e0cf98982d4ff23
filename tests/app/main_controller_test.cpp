#include "app/main_controller.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/command_keys.h"
#include "app/ribbon_commands.h"
#include "app/ribbon_setup.h"
#include "app/word_hints.h"
#include "tests/support/fake_main_view.h"
#include "tests/support/temp_folder.h"
#include "userdata/user_words.h"

namespace tarvo {
namespace {

using testing::dictionariesFrom;
using testing::FakeMainView;

const std::string kLimitEntry = "message Informasi: Konversi masih terbatas sebanyak 254 karakter";

std::map<std::string, std::string> smallDictionaries() {
    return {{"indonesia0.dic", "\"saya\",\"nyak\"\r\n\"makan\",\"mengan\"\r\n\"nasi\",\"mei\"\r\n"},
            {"lampung0.dic", "\"nyak\",\"saya\"\r\n\"mengan\",\"makan\"\r\n"}};
}

struct Window {
    explicit Window(std::map<std::string, std::string> dictionaries = smallDictionaries())
        : controller(view, dictionariesFrom(std::move(dictionaries))) {
        view.controller = &controller;
        controller.start();
        view.log.clear();
    }
    FakeMainView view;
    MainController controller;
};

TEST(MainWindowStart, ShowsTheDesignedPanels) {
    FakeMainView view;
    MainController controller(view, dictionariesFrom({}));
    controller.start();
    EXPECT_EQ(view.counter, "Counter");
    EXPECT_EQ(view.directionText, "Indonesia - Lampung");
    EXPECT_EQ(view.directionToolTip, "Bahasa Indonesia - Bahasa Lampung");
    EXPECT_EQ(controller.directionFlag(), "0");
}

TEST(CharacterCounter, CountsDownAndWarnsAtTheLimit) {
    struct Row {
        std::string text;
        std::string counter;
        bool warns;
    };
    const Row rows[] = {
        {"a", "Count : 253", false},
        {std::string(253, 'a'), "Count : 1", false},
        {std::string(254, 'a'), "Count : 0", true},
        {std::string(255, 'a'), "Count : -1", true},
        {"", "Count : 254", false},
        // A line break is CR LF, two characters, as in the text box it stands for.
        {"a\r\nb", "Count : 250", false},
        // Characters, not bytes.
        {"\xC3\xA9\xE2\x82\xAC", "Count : 252", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.counter);
        Window w;
        w.view.type(row.text);
        EXPECT_EQ(w.view.counter, row.counter);
        if (row.warns) {
            EXPECT_EQ(w.view.log, (std::vector<std::string>{"counter=" + row.counter, kLimitEntry,
                                                            "donation"}));
        } else {
            EXPECT_EQ(w.view.log, (std::vector<std::string>{"counter=" + row.counter}));
        }
    }
}

TEST(CharacterCounter, DeletingBelowTheLimitIsQuiet) {
    Window w;
    w.view.type(std::string(254, 'a'));
    w.view.log.clear();
    w.view.type(std::string(253, 'a'));
    EXPECT_EQ(w.view.counter, "Count : 1");
    EXPECT_TRUE(w.view.entries("message").empty());
    EXPECT_TRUE(w.view.entries("donation").empty());
}

TEST(CharacterCounter, DoesNotOverflowOnALongDocument) {
    Window w;
    w.view.type(std::string(40000, 'a'));
    EXPECT_EQ(w.view.counter, "Count : -39746");
    EXPECT_EQ(charactersLeft(std::string(70000, 'x')), -69746);
}

TEST(SwapCommand, ALongTranslationWarnsBeforeItIsTranslated) {
    Window w(std::map<std::string, std::string>{{"indonesia0.dic", "\"x\",\"y\"\r\n"},
                                                {"lampung0.dic", "\"y\",\"z\"\r\n"}});
    w.view.type("x");
    w.view.target = std::string(300, 'y');
    w.view.log.clear();
    w.controller.swap();
    EXPECT_EQ(w.view.counter, "Count : -46");
    EXPECT_EQ(w.view.directionText, "Lampung - Indonesia");
    EXPECT_EQ(w.view.target, std::string(300, 'z'));
    const std::vector<std::string> expected = {"direction=Lampung - Indonesia",
                                               "source=" + std::string(300, 'y'),
                                               "counter=Count : -46",
                                               kLimitEntry,
                                               "donation",
                                               "target=" + std::string(300, 'y'),
                                               "target=" + std::string(300, 'z')};
    EXPECT_EQ(w.view.log, expected);
}

TEST(TranslateCommand, TranslatesInTheCurrentDirection) {
    Window w;
    w.view.type("saya makan nasi");
    w.controller.translate();
    EXPECT_EQ(w.view.target, "nyak mengan mei");
    EXPECT_EQ(w.controller.directionFlag(), "0");
}

TEST(TranslateCommand, AnUnchangedTextSwapsOnceAndStops) {
    Window w;
    w.view.type("nyak");
    w.view.log.clear();
    w.controller.translate();
    EXPECT_EQ(w.view.target, "saya");
    EXPECT_EQ(w.view.directionText, "Lampung - Indonesia");
    EXPECT_EQ(w.view.directionToolTip, "Bahasa Lampung - Indonesia");
    EXPECT_EQ(w.controller.directionFlag(), "1");
    // The swap set the source to the text it already held: no change, no counter run.
    EXPECT_TRUE(w.view.entries("counter").empty());

    // A text neither dictionary changes swaps once, then stops in the direction last tried.
    w.view.type("zzz");
    w.view.log.clear();
    w.controller.translate();
    EXPECT_EQ(w.view.entries("direction="),
              (std::vector<std::string>{"direction=Indonesia - Lampung"}));
    EXPECT_EQ(w.view.target, "zzz");
}

// The flag changes before the source is set again, which the counter then sees.
TEST(TranslateCommand, AnAutomaticSwapChangesTheFlagBeforeTheSource) {
    Window w;
    w.view.type("nyak mengan");
    w.view.log.clear();
    w.controller.translate();
    std::vector<std::string> events;
    for (const std::string& entry : w.view.log) {
        if (entry.rfind("direction=", 0) == 0 || entry.rfind("source=", 0) == 0) {
            events.push_back(entry);
        }
    }
    EXPECT_EQ(events,
              (std::vector<std::string>{"direction=Lampung - Indonesia", "source=nyak mengan"}));
    EXPECT_EQ(w.view.source, "nyak mengan");
    EXPECT_EQ(w.view.target, "saya makan");
}

TEST(SwapCommand, MovesTheTranslationBackAndTranslatesIt) {
    Window w;
    w.view.type("saya makan");
    w.controller.translate();
    EXPECT_EQ(w.controller.languageIn(true), WordSide::indonesian);
    EXPECT_EQ(w.controller.languageIn(false), WordSide::lampung);
    w.controller.swap();
    EXPECT_EQ(w.controller.directionFlag(), "1");
    EXPECT_EQ(w.view.source, "nyak mengan");
    EXPECT_EQ(w.view.target, "saya makan");
    // The areas now hold the other languages, for the word tips and "add to my words" alike.
    EXPECT_EQ(w.controller.languageIn(true), WordSide::lampung);
    EXPECT_EQ(w.controller.languageIn(false), WordSide::indonesian);
}

// A Lampung text that shares a word with Indonesian comes out mangled instead of swapping by
// itself: the status bar says so, and F6 translates it the other way, keeping the source.
TEST(DirectionHint, ATextInTheOtherLanguageIsToldAndTranslatedTheOtherWay) {
    Window w;
    w.view.type("nyak mengan nasi");
    w.controller.translate();
    EXPECT_EQ(w.view.target, "nyak mengan mei");
    EXPECT_EQ(w.view.directionHint, "Berbahasa Lampung? Tekan F6");
    EXPECT_NE(w.view.directionHintToolTip.find("tidak dikenal dalam bahasa Indonesia"),
              std::string::npos)
        << w.view.directionHintToolTip;

    w.controller.run(Command::TranslateOtherWay);
    EXPECT_EQ(w.controller.directionFlag(), "1");
    EXPECT_EQ(w.view.source, "nyak mengan nasi");
    EXPECT_EQ(w.view.target, "saya makan nasi");
    EXPECT_EQ(w.view.directionHint, "");

    // Typing takes the hint away, as the text it spoke of is no longer there.
    w.controller.run(Command::TranslateOtherWay);
    w.controller.translate();
    ASSERT_EQ(w.controller.directionFlag(), "0");
    ASSERT_FALSE(w.view.directionHint.empty());
    w.view.type("nyak mengan nasi!");
    EXPECT_EQ(w.view.directionHint, "");
}

TEST(DirectionHint, IsNotGivenWhereTheTextReadsAsItsDirection) {
    const std::string rows[] = {
        "saya makan nasi",  // every word known
        "nyak mengan",      // nothing changed: the direction swapped by itself
        "nyak nasi",        // half unknown is not most
        "zzz qqq nasi",     // unknown both ways
        "nyak 10.30 nasi",  // a number is no word: one of two unknown
        "nyak",             // one word
    };
    for (const std::string& text : rows) {
        SCOPED_TRACE(text);
        Window w;
        w.view.type(text);
        w.controller.translate();
        EXPECT_EQ(w.view.directionHint, "");
    }
}

TEST(F5, TranslatesWhateverTheModifiersAndIsNotConsumed) {
    Window w;
    w.view.type("saya");
    EXPECT_FALSE(w.controller.sourceKeyDown(kKeyF5));
    EXPECT_EQ(w.view.target, "nyak");

    w.view.target.clear();
    EXPECT_FALSE(w.controller.sourceKeyDown(117));  // F6
    EXPECT_FALSE(w.controller.sourceKeyDown('T'));  // the T key's virtual-key code
    EXPECT_EQ(w.view.target, "");
}

TEST(ClearingTheTarget, FollowsTheSourceLength) {
    struct Row {
        const char* name;
        std::string source;
        bool keyPress;  // otherwise the source area gets the focus
        bool clears;
    };
    const Row rows[] = {
        {"second character typed", "a", true, true},
        {"Backspace on the last character", "a", true, true},
        {"longer text", "ab", true, false},
        {"empty source on key press", "", true, false},
        {"one multi-byte character", "\xC3\xA9", true, true},
        {"focus on an empty source", "", false, true},
        {"focus on a text", "a", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Window w;
        w.view.source = row.source;
        w.view.target = "terjemahan";
        if (row.keyPress) {
            w.controller.sourceKeyPress();
        } else {
            w.controller.sourceFocused();
        }
        EXPECT_EQ(w.view.target, row.clears ? "" : "terjemahan");
    }
}

TEST(NewCommand, AsksOnlyWhenThereIsText) {
    Window w;
    w.view.target = "x";
    w.controller.newDocument();
    EXPECT_TRUE(w.view.log.empty());
    EXPECT_EQ(w.view.target, "x");
}

TEST(NewCommand, AnswerNoKeepsEverything) {
    Window w;
    w.view.type("nyak");
    w.controller.translate();
    w.view.log.clear();
    w.view.answers = {false};
    w.controller.newDocument();
    EXPECT_EQ(w.view.log,
              (std::vector<std::string>{"ask Pemberitahuan: Batalkan tulisan sebelumnya?"}));
    EXPECT_EQ(w.view.source, "nyak");
    EXPECT_EQ(w.view.target, "saya");
    EXPECT_EQ(w.controller.directionFlag(), "1");
}

TEST(NewCommand, AnswerYesClearsAndResetsTheDirection) {
    Window w;
    w.view.type("nyak");
    w.controller.translate();
    ASSERT_EQ(w.controller.directionFlag(), "1");
    w.view.log.clear();
    w.view.answers = {true};
    w.controller.newDocument();
    EXPECT_EQ(w.view.source, "");
    EXPECT_EQ(w.view.target, "");
    EXPECT_EQ(w.view.counter, "Count : 254");
    EXPECT_EQ(w.controller.directionFlag(), "0");
    EXPECT_EQ(w.view.directionText, "Indonesia - Lampung");
    EXPECT_EQ(w.view.directionToolTip, "Indonesia - Bahasa Lampung");
    EXPECT_EQ(w.view.log.back(), "focus source");
}

// Raises one ribbon event on the controller, as the ribbon's host window passes them on.
void raise(MainController& controller, RibbonEvent event, std::string_view id,
           std::string_view caption = "Terjemahkan") {
    switch (event) {
        case RibbonEvent::ButtonClick:
            return controller.ribbonButtonClick(id, caption);
        case RibbonEvent::MenuClick:
            return controller.ribbonMenuClick(id, caption);
        case RibbonEvent::MainMenuClick:
            return controller.ribbonMainMenuClick();
        case RibbonEvent::CatClick:
            return controller.ribbonCatClick(id, caption);
        case RibbonEvent::TabClick:
            return controller.ribbonTabClick(id, caption);
        case RibbonEvent::CustomClick:
            return controller.ribbonCustomClick(id, caption);
    }
}

constexpr RibbonEvent kAllEvents[] = {RibbonEvent::ButtonClick,   RibbonEvent::MenuClick,
                                      RibbonEvent::MainMenuClick, RibbonEvent::CatClick,
                                      RibbonEvent::TabClick,      RibbonEvent::CustomClick};

// What each command shows first, with "saya" typed in the source area.
const std::map<Command, std::vector<std::string>> kCommandEffects = {
    {Command::New, {"ask Pemberitahuan: Batalkan tulisan sebelumnya?"}},
    {Command::Save, {"save dialog"}},
    {Command::Open, {"open dialog"}},
    {Command::Translate, {"target=saya", "target=nyak"}},
    {Command::Swap, {"direction=Lampung - Indonesia"}},
    {Command::About, {"about"}},
    {Command::Donation, {"donation"}},
    {Command::RefreshRibbon, {"ribbon refresh"}},
    {Command::ResetFont,
     {"font reset",
      "message Informasi: Format penggaya tulisan sudah dikembalikan seperti semula"}},
    {Command::History, {"history window"}},
    {Command::WordDatabase, {"word database"}},
    {Command::LargerText, {"text size +1"}},
    {Command::SmallerText, {"text size -1"}},
    {Command::Settings, {"settings"}},
    {Command::KeyList, {"key list"}},
};

std::vector<std::string> logAfter(RibbonEvent event, std::string_view id,
                                  std::string_view caption = "Terjemahkan") {
    Window w;
    w.controller.keepHistoryIn({});  // for this run: the history window has a history to show
    w.view.type("saya");
    w.view.log.clear();
    raise(w.controller, event, id, caption);
    return w.view.log;
}

TEST(RibbonRouting, EveryRouteReachesItsCommandAndNothingElseDoes) {
    std::set<Command> reached;
    for (const RibbonRoute& route : kRibbonRoutes) {
        SCOPED_TRACE(std::string(route.id) + " on event " + std::to_string(int(route.event)));
        ASSERT_TRUE(kCommandEffects.contains(route.command));
        const std::vector<std::string>& effect = kCommandEffects.at(route.command);
        // The caption plays no part: only the event and the identifier route.
        for (std::string_view caption : {"Terjemahkan", "", "Tentang Kami"}) {
            const std::vector<std::string> log = logAfter(route.event, route.id, caption);
            ASSERT_GE(log.size(), effect.size());
            EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + effect.size()), effect);
        }
        EXPECT_TRUE(reached.insert(route.command).second) << "a command with two routes";
        // The same identifier on any other event, and near misses of it, do nothing. The
        // main-menu button carries no identifier: it always reaches its command.
        if (route.event == RibbonEvent::MainMenuClick) {
            continue;
        }
        for (RibbonEvent other : kAllEvents) {
            if (other != RibbonEvent::MainMenuClick && !ribbonCommand(other, route.id)) {
                EXPECT_TRUE(logAfter(other, route.id).empty()) << int(other);
            }
        }
        for (const std::string& near : {std::string(route.id) + " ", " " + std::string(route.id),
                                        std::string(route.id) + "0"}) {
            if (!ribbonCommand(route.event, near)) {
                EXPECT_TRUE(logAfter(route.event, near).empty()) << near;
            }
        }
    }
    EXPECT_EQ(reached.size(), kCommandEffects.size());
}

TEST(RibbonRouting, ConfiguredItemsWithoutACommandDoNothing) {
    const RibbonSetup& setup = mainRibbonSetup();
    std::vector<std::pair<RibbonEvent, std::string>> quiet;
    for (const auto& button : setup.buttons) {
        quiet.emplace_back(RibbonEvent::ButtonClick, button.id);
    }
    for (const auto& top : setup.topButtons) {
        quiet.emplace_back(RibbonEvent::MenuClick, top.id);
    }
    for (const auto& group : setup.groups) {
        quiet.emplace_back(RibbonEvent::CatClick, group.id);
    }
    for (const auto& tab : setup.tabs) {
        quiet.emplace_back(RibbonEvent::TabClick, tab.id);
    }
    quiet.emplace_back(RibbonEvent::ButtonClick, "");
    quiet.emplace_back(RibbonEvent::CustomClick, "");
    std::size_t checked = 0;
    for (const auto& [event, id] : quiet) {
        if (ribbonCommand(event, id)) {
            continue;
        }
        SCOPED_TRACE(id + " on event " + std::to_string(int(event)));
        EXPECT_TRUE(logAfter(event, id).empty());
        ++checked;
    }
    // "visit lampung", "Upgrade", every group's launcher, every tab and the two empty ones.
    EXPECT_EQ(checked, 2u + setup.groups.size() + setup.tabs.size() + 2u);
}

// The key list the learner's tab opens is the window's whole list of keys.
TEST(RibbonRouting, TheKeyListShowsEveryKey) {
    Window w;
    w.controller.ribbonButtonClick(kKeyListButton, "Daftar Tombol");
    ASSERT_EQ(w.view.log, (std::vector<std::string>{"key list"}));
    ASSERT_EQ(w.view.shownKeys.size(), keyList().size());
    for (std::size_t i = 0; i < w.view.shownKeys.size(); ++i) {
        EXPECT_EQ(w.view.shownKeys[i].keys, keyList()[i].keys);
        EXPECT_EQ(w.view.shownKeys[i].meaning, keyList()[i].meaning);
    }
}

TEST(TranslationProblems, AreToldOnceAndTheTranslationStillShows) {
    Window w(std::map<std::string, std::string>{{"lampung0.dic", "\"nyak\",\"saya\"\r\n"}});
    w.view.type("saya");
    w.controller.translate();
    EXPECT_EQ(w.view.target, "saya");
    EXPECT_EQ(w.controller.directionFlag(), "0");  // an unreadable dictionary swaps nothing
    const auto told = w.view.entries("message");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0],
              "message Informasi: Terjemahan mungkin tidak lengkap:\r\n"
              "kamus indonesia0.dic tidak dapat dibaca: file atau foldernya tidak ditemukan");

    w.view.log.clear();
    w.controller.translate();
    EXPECT_TRUE(w.view.entries("message").empty());
}

TEST(TranslationProblems, ManySkippedLinesOfTheWordListMakeOneShortMessage) {
    FakeMainView view;
    std::vector<Problem> problems;
    std::vector<std::string> notices;
    for (std::size_t line = 1; line <= 200; ++line) {
        problems.push_back(wordListProblem({line, WordProblem::noTab}));
        notices.push_back("user_words.tsv baris " + std::to_string(line) +
                          ": tidak ada tab di antara kata dan terjemahannya; baris ini dilewati");
    }
    MainController controller(view, dictionariesFrom(smallDictionaries()),
                              [&](const Direction&, std::vector<Record>&) { return problems; });
    view.controller = &controller;
    controller.start();
    view.type("saya");
    controller.translate();
    const auto told = view.entries("message");
    ASSERT_EQ(told.size(), 1u);
    std::string expected = "message Informasi: " + notices[0];
    for (std::size_t i = 1; i < 10; ++i) {
        expected += "\r\n" + notices[i];
    }
    expected += "\r\n... dan 190 pemberitahuan lainnya";
    EXPECT_EQ(told[0], expected);
    EXPECT_EQ(view.target, "nyak");
}

TEST(UnknownWordMarks, AreLeftOutOfATranslationTooLongToLookAt) {
    Window w;
    w.view.type("saya zorglub");
    w.controller.translate();
    ASSERT_EQ(w.view.unknownMarks.size(), 1u);
    EXPECT_FALSE(w.view.marksLeftOut);
    // A document this long: the marks are left out, and the view is told so.
    std::string longText;
    while (longText.size() <= kMarkedTranslationBytes) {
        longText += "saya zorglub\r\n";
    }
    w.view.type(longText);
    w.controller.translate();
    EXPECT_TRUE(w.view.unknownMarks.empty());
    EXPECT_TRUE(w.view.marksLeftOut);
    w.view.type("saya zorglub");
    w.controller.translate();
    EXPECT_EQ(w.view.unknownMarks.size(), 1u);
    EXPECT_FALSE(w.view.marksLeftOut);
}

// A command that replaces the source is one step of Ctrl+Z: the text and the counter come back,
// the direction and the translation stay, and a long text brought back is not warned about again.
TEST(UndoingACommand, BringsBackTheSourceInOneStep) {
    struct Row {
        const char* name;
        std::function<void(Window&)> command;
    };
    const std::string typed = std::string(254, 'k');  // at the limit: typing it warned
    const testing::TempFolder temp;
    const std::filesystem::path document = temp / "undo.tm_";
    std::ofstream(document, std::ios::binary) << "\"saya\"\r\n";
    const Row rows[] = {
        {"Swap", [](Window& w) { w.controller.swap(); }},
        {"Swap that swaps again",
         [](Window& w) {
             w.view.target = "zzz";  // unchanged by either dictionary: a second swap follows
             w.controller.swap();
         }},
        {"New after its question",
         [](Window& w) {
             w.view.answers = {true};
             w.controller.newDocument();
         }},
        {"Open",
         [&](Window& w) {
             w.view.openNames = {document.string()};
             w.controller.open();
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Window w;
        w.view.type(typed);
        ASSERT_EQ(w.view.entries(kLimitEntry).size(), 1u);
        w.view.target = "sebelumnya";
        w.view.undoSteps.clear();
        row.command(w);
        ASSERT_NE(w.view.source, typed);
        ASSERT_EQ(w.view.undoSteps.size(), 1u);
        const std::string target = w.view.target;
        const std::string flag = w.controller.directionFlag();
        const std::string direction = w.view.directionText;

        w.view.log.clear();
        w.view.undo();
        EXPECT_EQ(w.view.source, typed);
        EXPECT_EQ(w.view.counter, "Count : 0");
        EXPECT_EQ(w.view.target, target);
        EXPECT_EQ(w.controller.directionFlag(), flag);
        EXPECT_EQ(w.view.directionText, direction);
        EXPECT_EQ(w.view.log, (std::vector<std::string>{"counter=Count : 0"}));
    }
    std::filesystem::remove(document);
}

TEST(TranslationProblems, ATruncatedDictionaryIsToldAgainAfterItWasMended) {
    std::map<std::string, std::string> files = {{"indonesia0.dic", "\"saya\",\"nyak\"\r\n\"x\""}};
    std::string* bytes = &files["indonesia0.dic"];
    FakeMainView view;
    MainController controller(view, [bytes](std::string_view) { return *bytes; });
    view.controller = &controller;
    view.type("saya");
    controller.translate();
    EXPECT_EQ(view.target, "nyak");
    EXPECT_EQ(view.entries("message").size(), 1u);

    *bytes = "\"saya\",\"nyak\"\r\n";
    controller.translate();
    *bytes = "\"saya\",\"nyak\"\r\n\"x\"";
    controller.translate();
    EXPECT_EQ(view.entries("message").size(), 2u);
}

}  // namespace
}  // namespace tarvo
