/*
 * Tests the history controller through a fake view that records what the controller shows, so
 * rows, counts, enabling and closing can be checked without a screen. HistoryWindow wires the two
 * together: the view gets a pointer back to the controller, the controller's callback records
 * every entry handed back, and an empty search fills the list at once. The last two tests check
 * the free functions that shorten a text to one row and to a tool tip.
 */
#include "dialogs/history_controller.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace tarvo {
namespace {

// The history window without a screen. Like the list widget, it chooses the first row of every
// list it is given.
class FakeHistoryView : public HistoryView {
public:
    // Must be set before the first showRows, since showRows calls back into the controller;
    // HistoryWindow sets it before its first search.
    HistoryController* controller = nullptr;
    std::vector<HistoryRow> rows;
    std::string count;
    bool useEnabled = false;
    bool closed = false;

    void showRows(const std::vector<HistoryRow>& shown) override {
        rows = shown;
        // The choice is cleared before the first row is chosen, so a search that finds nothing
        // leaves no row chosen and Use disabled, which the no-match case below checks.
        controller->rowChosen(std::nullopt);
        if (!rows.empty()) {
            controller->rowChosen(0);
        }
    }
    void setCount(const std::string& text) override { count = text; }
    void setUseEnabled(bool enabled) override { useEnabled = enabled; }
    void closeUsed() override { closed = true; }
};

// The fake view and the controller paired, with every entry handed back collected in used.
struct HistoryWindow {
    explicit HistoryWindow(const History& history)
        : controller(view, history, [this](const HistoryEntry& e) {
              // The window is closed before the entry goes back.
              EXPECT_TRUE(view.closed);
              // Reached only when the controller hands an entry back, which the tests trigger
              // through use().
              used.push_back(e);
          }) {
        view.controller = &controller;
        // An empty search shows every entry, so each test starts with the whole history listed and
        // its first row chosen.
        controller.search({});
    }
    // Declared before the controller, so it is built first and the controller can hold it; members
    // are built in declaration order whatever the initializer list says.
    FakeHistoryView view;
    HistoryController controller;
    std::vector<HistoryEntry> used;
};

TEST(HistoryController, SearchesCountsAndBringsTheWholeEntryBack) {
    testing::TempFolder folder;
    History history(folder / "history.tsv");
    // The times are 60 apart and the largest must show first; flag "0" shows as Indonesia-Lampung
    // and "1" as Lampung-Indonesia.
    const std::vector<HistoryEntry> entries = {
        {1765950000, "0", "saya makan nasi", "nyak mengan mei"},
        {1765950060, "1", "nyak minum\r\nkupi", "saya minum\r\nkopi"},
        {1765950120, "0", "rumah besar", "lamban balak"},
    };
    for (const HistoryEntry& entry : entries) {
        history.add(entry);
    }
    HistoryWindow w(history);
    ASSERT_EQ(w.view.rows.size(), 3u);
    EXPECT_EQ(w.view.count, "3 terjemahan");
    EXPECT_TRUE(w.view.useEnabled);
    // Newest first, one line a row, the whole text in the tip.
    EXPECT_EQ(w.view.rows[0].source, "rumah besar");
    EXPECT_EQ(w.view.rows[0].direction, "Indonesia-Lampung");
    EXPECT_EQ(w.view.rows[0].time, 1765950120);
    // Each "\r\n" becomes one space in the row, while the tip keeps a single line break.
    EXPECT_EQ(w.view.rows[1].source, "nyak minum kupi");
    EXPECT_EQ(w.view.rows[1].translation, "saya minum kopi");
    EXPECT_EQ(w.view.rows[1].sourceToolTip, "nyak minum\nkupi");
    EXPECT_EQ(w.view.rows[1].direction, "Lampung-Indonesia");

    // Letter case aside, only the second entry holds "minum".
    w.controller.search("MINUM");
    ASSERT_EQ(w.view.rows.size(), 1u);
    EXPECT_EQ(w.view.count, "1 terjemahan");
    w.controller.use();
    ASSERT_EQ(w.used.size(), 1u);
    // Compared whole, so the CR LF pairs and the direction flag come back as stored, not as the
    // row shows them.
    EXPECT_EQ(w.used[0], entries[1]);

    // No entry holds the longer query, so the list empties and the use() below does nothing.
    w.controller.search("MINUM tidak ada");
    EXPECT_TRUE(w.view.rows.empty());
    EXPECT_EQ(w.view.count, "0 terjemahan");
    EXPECT_FALSE(w.view.useEnabled);
    w.controller.use();
    EXPECT_EQ(w.used.size(), 1u);
}

TEST(HistoryController, UsesTheRowChosenAndNothingWhenNoneIs) {
    testing::TempFolder folder;
    History history(folder / "history.tsv");
    history.add({1765950000, "0", "saya", "nyak"});
    history.add({1765950060, "1", "nyak mengan", "saya makan"});
    history.add({1765950120, "0", "makan", "mengan"});
    HistoryWindow w(history);
    // Clears the choice the constructor's search made on the first row.
    w.controller.rowChosen(std::nullopt);
    EXPECT_FALSE(w.view.useEnabled);
    w.controller.use();
    EXPECT_TRUE(w.used.empty());
    EXPECT_FALSE(w.view.closed);
    // A row past the list is no choice.
    w.controller.rowChosen(3);
    EXPECT_FALSE(w.view.useEnabled);
    w.controller.use();
    EXPECT_TRUE(w.used.empty());

    // Rows run newest first, so index 1 is the entry added second.
    w.controller.rowChosen(1);
    EXPECT_TRUE(w.view.useEnabled);
    w.controller.use();
    ASSERT_EQ(w.used.size(), 1u);
    EXPECT_EQ(w.used[0].source, "nyak mengan");
    EXPECT_EQ(w.used[0].directionFlag, "1");
}

TEST(HistoryController, AnEmptyHistorySaysSo) {
    testing::TempFolder folder;
    History history(folder / "none.tsv");
    HistoryWindow w(history);
    EXPECT_TRUE(w.view.rows.empty());
    // An empty history gets its own wording instead of "0 terjemahan".
    EXPECT_EQ(w.view.count, "Riwayat masih kosong");
    EXPECT_FALSE(w.view.useEnabled);
}

// Lengths are counted in UTF-16 units, as the list widget counts them: a character past the
// Basic Multilingual Plane takes two and is never cut in half.
TEST(HistoryController, RowsShowOneLineOfAtMostEightyUnits) {
    const std::string emoji = "\xF0\x9F\x98\x80";  // U+1F600
    const std::string ellipsis = "\xE2\x80\xA6";
    struct Case {
        std::string text;
        std::string row;
    } cases[] = {
        {"", ""},
        {"a\r\nb\nc\rd", "a b c d"},
        {"\r\r\n\n", "   "},
        {std::string(80, 'a'), std::string(80, 'a')},
        {std::string(81, 'a'), std::string(80, 'a') + ellipsis},
        {std::string(79, 'a') + emoji, std::string(79, 'a') + ellipsis},
        {std::string(78, 'a') + emoji, std::string(78, 'a') + emoji},
        {std::string(78, 'a') + emoji + "b", std::string(78, 'a') + emoji + ellipsis},
        {"\xEF\xBB\xBFsaya", "saya"},
    };
    // A text over 80 units keeps as many whole characters as fit in 80 and then adds the ellipsis:
    // 79 a's and the emoji make 81 units, and cutting at 80 would split the emoji, so only the 79
    // a's stay.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // With 78 a's the emoji ends at exactly 80 and fits; one more b makes 81, so the b gives
        // way. Each "\r\n", "\r" or "\n" becomes one space, three in the fourth case, and the
        // three leading bytes before "saya" are dropped.
        EXPECT_EQ(historyRowText(c.text), c.row);
    }
}

TEST(HistoryController, ToolTipsShowAShortTextWholeAndOfALongOneItsStartAndLength) {
    const std::string ellipsis = "\xE2\x80\xA6";
    // Each "\r\n" and lone "\r" becomes "\n", and the markup is left as written.
    EXPECT_EQ(historyToolTip("a\r\nb\rc\n<b>d</b>"), "a\nb\nc\n<b>d</b>");
    EXPECT_EQ(historyToolTip(std::string(500, 'a')), std::string(500, 'a'));
    // 9990 + 12 = 10002 characters, past 500: the tip is the first 500, the ellipsis and the whole
    // length with dots between thousands. Below, 499 + 1 + 500 = 1000 characters, and the emoji
    // would end at unit 501, so only the 499 a's are kept.
    EXPECT_EQ(historyToolTip(std::string(9990, 'a') + "<b>akhir</b>"),
              std::string(500, 'a') + ellipsis + "\n\n(10.002 karakter)");
    // A line break is one character, and a character past the Basic Multilingual Plane two
    // units that are never cut apart.
    EXPECT_EQ(historyToolTip(std::string(499, 'a') + "\xF0\x9F\x98\x80" + std::string(500, '\n')),
              std::string(499, 'a') + ellipsis + "\n\n(1.000 karakter)");
    // Each "\r" counts as one character and becomes "\n": 600 characters, whose first 500 are 300
    // a's and 200 line breaks.
    EXPECT_EQ(historyToolTip(std::string(300, 'a') + std::string(300, '\r')),
              std::string(300, 'a') + std::string(200, '\n') + ellipsis + "\n\n(600 karakter)");
    // substr(500) skips the 500 one-byte a's, leaving the ellipsis and the count.
    EXPECT_EQ(historyToolTip(std::string(1234567, 'a')).substr(500),
              ellipsis + "\n\n(1.234.567 karakter)");
}

}  // namespace
}  // namespace tarvo
