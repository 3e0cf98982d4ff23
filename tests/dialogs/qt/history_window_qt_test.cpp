/*
 * Tests the Qt history window over a real History file in a temporary folder: the tree's rows,
 * live search from the search field, choosing and using an entry, the empty case, column widths
 * and placement over an owner window. Entries the window hands back reach a callback that the
 * tests record.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "dialogs/qt/history_window.h"
#include "tests/support/temp_folder.h"
#include "userdata/history.h"

namespace tarvo {
namespace {

TEST(HistoryWindow, SearchesAndBringsTheChosenTranslationBack) {
    testing::TempFolder folder;
    const std::vector<HistoryEntry> entries = {
        {1765950000, "0", "saya makan nasi", "nyak mengan mei"},
        {1765950060, "1", "nyak minum\r\nkupi", "saya minum\r\nkopi"},
        {1765950120, "0", "rumah besar", "lamban balak"},
    };
    // Written in History's own encoding and then loaded, so the window reads what History stores.
    folder.write("history.tsv", encodeHistory(entries));
    History history(folder / "history.tsv");
    ASSERT_EQ(history.load().outcome, History::LoadReport::Outcome::loaded);

    std::vector<HistoryEntry> used;
    HistoryWindow window(history, [&](const HistoryEntry& e) { used.push_back(e); });
    window.show();
    ASSERT_EQ(window.lstRiwayat->topLevelItemCount(), 3);
    // Newest first, one line a row.
    EXPECT_EQ(window.lstRiwayat->topLevelItem(0)->text(2), "rumah besar");
    EXPECT_EQ(window.lstRiwayat->topLevelItem(1)->text(2), "nyak minum kupi");
    EXPECT_EQ(window.lstRiwayat->topLevelItem(1)->text(1), "Lampung-Indonesia");

    // Each key typed filters at once; no button is needed.
    QTest::keyClicks(window.txtCari, "MINUM");
    ASSERT_EQ(window.lstRiwayat->topLevelItemCount(), 1);
    EXPECT_EQ(window.lblJumlah->text(), "1 terjemahan");
    QTest::keyClick(window.lstRiwayat, Qt::Key_Down);
    // Using the entry also hides the window, as checked below.
    window.cmdPakai->click();
    ASSERT_EQ(used.size(), 1u);
    // The whole entry comes back, line breaks and direction included.
    EXPECT_EQ(used[0], entries[1]);
    EXPECT_FALSE(window.isVisible());

    // Appended to "MINUM", so no entry matches and Pakai is disabled.
    QTest::keyClicks(window.txtCari, " tidak ada");
    EXPECT_EQ(window.lstRiwayat->topLevelItemCount(), 0);
    EXPECT_FALSE(window.cmdPakai->isEnabled());
}

TEST(HistoryWindow, ArrowsInTheSearchFieldChooseAndEnterUsesTheChoice) {
    testing::TempFolder folder;
    History history(folder / "history.tsv");
    history.add({1765950000, "0", "saya", "nyak"});
    history.add({1765950060, "1", "nyak mengan", "saya makan"});
    history.add({1765950120, "0", "makan", "mengan"});
    std::vector<HistoryEntry> used;
    HistoryWindow window(history, [&](const HistoryEntry& e) { used.push_back(e); });
    window.show();
    window.activateWindow();
    // Keys reach the focused widget only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(window.txtCari->hasFocus());
    // The first row is chosen on showing; Down, Down, Up moves the choice to rows 1, 2 and back to
    // 1, the middle entry, while focus stays in the field.
    QTest::keyClick(window.txtCari, Qt::Key_Down);
    QTest::keyClick(window.txtCari, Qt::Key_Down);
    QTest::keyClick(window.txtCari, Qt::Key_Up);
    EXPECT_TRUE(window.txtCari->hasFocus());
    // Return in the search field uses the chosen row.
    QTest::keyClick(window.txtCari, Qt::Key_Return);
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0].source, "nyak mengan");
    EXPECT_EQ(used[0].directionFlag, "1");
}

TEST(HistoryWindow, SaysWhenTheHistoryIsEmpty) {
    testing::TempFolder folder;
    History history(folder / "none.tsv");
    // An empty callback, since nothing is used here.
    HistoryWindow window(history, {});
    EXPECT_EQ(window.lstRiwayat->topLevelItemCount(), 0);
    EXPECT_EQ(window.lblJumlah->text(), "Riwayat masih kosong");
    EXPECT_FALSE(window.cmdPakai->isEnabled());
}

TEST(HistoryWindow, TimeAndDirectionAreWholeAndTheWindowOpensOverItsOwner) {
    testing::TempFolder folder;
    const std::vector<HistoryEntry> entries = {
        {1765950000, "0", "saya makan nasi", "nyak mengan mei"},
        {1765950060, "1", "nyak minum kupi", "saya minum kopi"},
    };
    folder.write("history.tsv", encodeHistory(entries));
    History history(folder / "history.tsv");
    ASSERT_EQ(history.load().outcome, History::LoadReport::Outcome::loaded);

    QWidget owner;
    // The owner lies within the screen, so the window can be centred over it without being pushed
    // back onto the screen.
    owner.setGeometry(100, 50, 600, 500);  // inside the offscreen 800 x 600 screen
    owner.show();
    HistoryWindow window(history, {}, &owner);
    window.show();
    // Columns 0 and 1 hold the time and the direction; each must be wide enough for its whole
    // text.
    for (int column : {0, 1}) {
        const QString text = window.lstRiwayat->topLevelItem(0)->text(column);
        EXPECT_GE(window.lstRiwayat->columnWidth(column),
                  window.lstRiwayat->fontMetrics().horizontalAdvance(text))
            << text.toStdString();
    }
    const QPoint offset = window.frameGeometry().center() - owner.frameGeometry().center();
    // The window's centre must lie within 4 pixels of the owner's, both axes added.
    EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << "," << offset.y();
}

}  // namespace
}  // namespace tarvo
