// The history reached from the main window: kept at each translation, searched and brought back
// through the real history window.
#include "dialogs/qt/history_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "app/history_keeper.h"
#include "app/qt/status_panels.h"
#include "app/qt/text_area.h"
#include "core/file_io.h"
#include "tests/app/qt/main_window_fixture.h"

namespace tarvo {
namespace {

using HistoryWindow = testing::MainWindowFixture;

// Runs `act` on the history window once Ctrl+H has opened it.
void withHistoryWindow(Form1& window, const std::function<void(::tarvo::HistoryWindow&)>& act) {
    // As a desktop does when a dialog closes: the main window is active again.
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* history = dynamic_cast<::tarvo::HistoryWindow*>(QApplication::activeModalWidget());
        if (history == nullptr) {
            return;
        }
        opened = true;
        act(*history);
        // Whatever the test did, the window must not stay open.
        history->reject();
    });
    QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_H));
    EXPECT_TRUE(opened);
}

TEST_F(HistoryWindow, CtrlHBringsAPastTranslationBackWithItsDirection) {
    translate("nyak mengan");  // taken as Lampung: the direction swaps
    translate("saya");
    ASSERT_EQ(window->StatusBar1->panel(1)->text(), "Indonesia - Lampung");
    // Kept in the user's data folder, where a fresh start finds it.
    History kept(folder / "data/tarvo/history.tsv");
    ASSERT_EQ(kept.load().outcome, History::LoadReport::Outcome::loaded);
    ASSERT_EQ(kept.newestFirst().size(), 2u);

    withHistoryWindow(*window, [](::tarvo::HistoryWindow& history) {
        EXPECT_EQ(history.lstRiwayat->topLevelItemCount(), 2);
        history.txtCari->setText(QStringLiteral("MENGAN"));
        ASSERT_EQ(history.lstRiwayat->topLevelItemCount(), 1);
        history.cmdPakai->click();
    });
    EXPECT_EQ(window->sourceText(), "nyak mengan");
    EXPECT_EQ(window->targetText(), "saya makan");
    EXPECT_EQ(window->StatusBar1->panel(1)->text(), "Lampung - Indonesia");
    EXPECT_EQ(window->StatusBar1->panel(3)->text(), "Count : 243");
    EXPECT_TRUE(log.empty()) << log.front();

    // Closing the window changes nothing.
    withHistoryWindow(*window, [](::tarvo::HistoryWindow& history) { history.cmdTutup->click(); });
    EXPECT_EQ(window->sourceText(), "nyak mengan");
    EXPECT_EQ(window->controller().directionFlag(), "1");

    // Translating what came back continues in its direction.
    QTest::keyClick(window->txtSource, Qt::Key_F5);
    EXPECT_EQ(window->targetText(), "saya makan");
    EXPECT_EQ(window->controller().directionFlag(), "1");
}

TEST_F(HistoryWindow, ADamagedHistoryIsSetAsideAndTheWindowGoesOn) {
    window.reset();
    std::filesystem::create_directories(folder / "data/tarvo");
    folder.write("data/tarvo/history.tsv", "bukan riwayat\n");
    window = open();
    translate("saya");
    EXPECT_EQ(window->targetText(), "nyak");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(
        log[0].starts_with("message Informasi: File riwayat terjemahan rusak (baris "
                           "pertama bukan \"tarvo-history 1\") dan disisihkan sebagai:"))
        << log[0];
    withHistoryWindow(*window, [](::tarvo::HistoryWindow& history) {
        EXPECT_EQ(history.lstRiwayat->topLevelItemCount(), 1);
        history.cmdTutup->click();
    });
}

}  // namespace
}  // namespace tarvo
