#include "app/history_keeper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/main_controller.h"
#include "core/file_io.h"
#include "core/file_lock.h"
#include "tests/support/fake_main_view.h"
#include "tests/support/temp_folder.h"
#include "userdata/history.h"

namespace tarvo {
namespace {

using testing::dictionariesFrom;
using testing::FakeMainView;
using testing::TempFolder;

std::map<std::string, std::string> dictionaries() {
    return {{"indonesia0.dic", "\"saya\",\"nyak\"\r\n\"makan\",\"mengan\"\r\n"},
            {"lampung0.dic", "\"nyak\",\"saya\"\r\n\"mengan\",\"makan\"\r\n"}};
}

// A window whose history lives in a folder of the test's own.
struct Window {
    explicit Window(std::map<std::string, std::string> files = dictionaries())
        : controller(view, dictionariesFrom(std::move(files))) {
        view.controller = &controller;
        controller.start();
        controller.keepHistoryIn(historyFile);
        view.log.clear();
    }
    // What a fresh start of the program would read back, newest first.
    std::vector<HistoryEntry> onDisk() const {
        History again(historyFile);
        EXPECT_EQ(again.load().outcome, History::LoadReport::Outcome::loaded);
        return again.newestFirst();
    }
    TempFolder folder;
    std::filesystem::path historyFile = folder / "data/tarvo/history.tsv";
    FakeMainView view;
    MainController controller;
};

struct Kept {
    std::string flag;
    std::string source;
    std::string translation;
};

void expectKept(const std::vector<HistoryEntry>& entries, const std::vector<Kept>& expected) {
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].directionFlag, expected[i].flag);
        EXPECT_EQ(entries[i].source, expected[i].source);
        EXPECT_EQ(entries[i].translation, expected[i].translation);
        EXPECT_GT(entries[i].time, 1700000000);
    }
}

TEST(HistoryKeeper, EveryWayOfTranslatingKeepsWhatTheUserSees) {
    struct Case {
        const char* name;
        std::function<void(Window&)> act;
        std::vector<Kept> kept;  // newest first
    };
    const Case cases[] = {
        {"F5",
         [](Window& w) {
             w.view.type("saya makan");
             w.controller.sourceKeyDown(kKeyF5);
         },
         {{"0", "saya makan", "nyak mengan"}}},
        // Lampung typed while Indonesian was selected: kept with the direction it ended in.
        {"automatic swap",
         [](Window& w) {
             w.view.type("nyak mengan");
             w.controller.translate();
         },
         {{"1", "nyak mengan", "saya makan"}}},
        {"swap",
         [](Window& w) {
             w.view.type("saya");
             w.controller.translate();
             w.controller.swap();
         },
         {{"1", "nyak", "saya"}, {"0", "saya", "nyak"}}},
        {"open",
         [](Window& w) {
             w.folder.write("doc.tm_", "\"nyak mengan\"\r\n");
             w.view.openNames = {(w.folder / "doc.tm_").string()};
             w.controller.open();
         },
         {{"1", "nyak mengan", "saya makan"}}},
        {"the same translation twice is kept once",
         [](Window& w) {
             w.view.type("saya");
             w.controller.translate();
             w.controller.translate();
         },
         {{"0", "saya", "nyak"}}},
        {"text typed between two translations",
         [](Window& w) {
             w.view.type("saya");
             w.controller.translate();
             w.view.type("makan");
             w.controller.translate();
         },
         {{"0", "makan", "mengan"}, {"0", "saya", "nyak"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        c.act(w);
        expectKept(w.onDisk(), c.kept);
        EXPECT_TRUE(w.view.entries("message").empty());
    }
}

TEST(HistoryKeeper, NothingIsKeptWithoutATranslation) {
    {
        Window w;
        w.controller.translate();  // an empty source
        EXPECT_FALSE(std::filesystem::exists(w.historyFile));
    }
    {
        // No dictionary: the area shows the source untouched, which is no translation.
        Window w(std::map<std::string, std::string>{});
        w.view.type("saya");
        w.controller.translate();
        EXPECT_FALSE(std::filesystem::exists(w.historyFile));
    }
}

TEST(HistoryKeeper, AnEntryComesBackIntoBothAreasWithItsDirection) {
    Window w;
    w.view.type("nyak mengan");
    w.controller.translate();  // swaps to Lampung - Indonesia
    w.view.type("saya");
    w.controller.translate();  // and back to Indonesian - Lampung
    ASSERT_EQ(w.controller.directionFlag(), "0");
    w.view.type("makan");
    w.view.log.clear();

    // Closing the window without a choice changes nothing.
    w.controller.showHistory();
    EXPECT_EQ(w.view.source, "makan");
    EXPECT_EQ(w.view.shownHistory.size(), 2u);

    w.view.historyPicks = {1};
    w.controller.showHistory();
    EXPECT_EQ(w.view.source, "nyak mengan");
    EXPECT_EQ(w.view.target, "saya makan");
    EXPECT_EQ(w.controller.directionFlag(), "1");
    EXPECT_EQ(w.view.directionText, "Lampung - Indonesia");
    EXPECT_EQ(w.view.counter, "Count : 243");
    // Bringing an entry back is no new translation.
    EXPECT_EQ(w.onDisk().size(), 2u);
    // One step the user can undo, back to what was typed.
    w.view.undo();
    EXPECT_EQ(w.view.source, "makan");

    // And back the other way: an Indonesian entry sets Indonesian - Lampung again.
    w.view.historyPicks = {0};
    w.controller.showHistory();
    EXPECT_EQ(w.view.source, "saya");
    EXPECT_EQ(w.view.target, "nyak");
    EXPECT_EQ(w.controller.directionFlag(), "0");
    EXPECT_EQ(w.view.directionText, "Indonesia - Lampung");
}

TEST(HistoryKeeper, TwoWindowsTranslatingInTurnLoseNothingAndEachShowsAll) {
    Window first;
    FakeMainView otherView;
    MainController other(otherView, dictionariesFrom(dictionaries()));
    otherView.controller = &other;
    other.start();
    other.keepHistoryIn(first.historyFile);

    first.view.type("saya");
    first.controller.translate();
    otherView.type("makan");
    other.translate();
    first.view.type("mengan");
    first.controller.translate();
    const std::vector<Kept> all = {
        {"1", "mengan", "makan"}, {"0", "makan", "mengan"}, {"0", "saya", "nyak"}};
    expectKept(first.onDisk(), all);
    for (auto [view, controller] :
         {std::pair{&first.view, &first.controller}, std::pair{&otherView, &other}}) {
        controller->showHistory();
        expectKept(view->shownHistory, all);
    }
    EXPECT_TRUE(first.view.entries("message").empty());
    EXPECT_TRUE(otherView.entries("message").empty());
}

TEST(HistoryKeeper, ADamagedFileIsSetAsideWithAMessageOnce) {
    Window w;
    const std::string damaged = "tarvo-history 1\nrusak\n";
    std::filesystem::create_directories(w.historyFile.parent_path());
    w.folder.write("data/tarvo/history.tsv", damaged);

    w.view.type("saya");
    w.controller.translate();
    w.view.type("makan");
    w.controller.translate();
    const auto messages = w.view.entries("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("File riwayat terjemahan rusak (baris 2 memuat kurang dari empat "
                               "kolom) dan disisihkan sebagai:"),
              std::string::npos)
        << messages[0];
    // The damaged bytes are kept beside the new history, which goes on.
    std::vector<std::filesystem::path> aside;
    for (const auto& item : std::filesystem::directory_iterator(w.historyFile.parent_path())) {
        if (item.path() != w.historyFile && item.path() != FileLock::lockFileFor(w.historyFile)) {
            aside.push_back(item.path());
        }
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(messages[0].find(aside[0].string()), std::string::npos);
    EXPECT_EQ(readWholeFile(aside[0]), damaged);
    EXPECT_EQ(w.onDisk().size(), 2u);
    EXPECT_EQ(w.view.target, "mengan");
}

TEST(HistoryKeeper, AHistoryThatCannotBeWrittenIsToldOnceAndKeptForTheRun) {
    struct Case {
        const char* name;
        std::function<void(Window&)> set;
        std::string message;
    };
    const Case cases[] = {
        {"no folder",
         [](Window& w) { w.controller.keepHistoryIn({}, "folder data pengguna tidak diketahui"); },
         "message Informasi: Riwayat terjemahan tidak dapat disimpan: folder data pengguna tidak "
         "diketahui\r\nRiwayat hanya disimpan selama program berjalan."},
        {"a file where the folder should be",
         [](Window& w) {
             w.folder.write("data", "bukan folder");
             w.controller.keepHistoryIn(w.historyFile);
         },
         "message Informasi: Riwayat terjemahan tidak dapat disimpan:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        c.set(w);
        w.view.type("saya");
        w.controller.translate();
        w.view.type("makan");
        w.controller.translate();
        const auto messages = w.view.entries("message");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].starts_with(c.message)) << messages[0];
        EXPECT_EQ(w.view.target, "mengan");
        w.controller.showHistory();
        EXPECT_EQ(w.view.shownHistory.size(), 2u);
    }
}

}  // namespace
}  // namespace tarvo
