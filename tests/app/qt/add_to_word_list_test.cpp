// The one-click add: a selection in either text area opens the real word-database window.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/qt/form1.h"
#include "app/qt/main_ribbon.h"
#include "app/qt/text_area.h"
#include "dialogs/qt/frm_database.h"
#include "tests/support/environment_variable.h"
#include "tests/support/temp_folder.h"
#include "tests/support/when_shown.h"

namespace tarvo {
namespace {

using testing::whenShown;

struct Opened {
    bool offered = false;
    bool enabled = false;
    QString word;
    int pair = -1;
    int pairs = 0;
};

// Selects `selection` in the area, opens its context menu and picks the add entry.
Opened addFrom(TextArea* area, int from, int to) {
    QTextCursor cursor = area->textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    area->setTextCursor(cursor);
    Opened opened;
    whenShown([] { return QApplication::activePopupWidget(); },
              [&opened](QWidget* widget) {
                  auto* menu = qobject_cast<QMenu*>(widget);
                  QAction* add = menu ? menu->findChild<QAction*>("addToWordList") : nullptr;
                  if (!add) {
                      for (QAction* action : menu ? menu->actions() : QList<QAction*>{}) {
                          if (action->objectName() == "addToWordList") {
                              add = action;
                          }
                      }
                  }
                  opened.offered =
                      add && add->text() == QString::fromUtf8("Tambahkan ke kamus saya…");
                  opened.enabled = add && add->isEnabled();
                  if (add && add->isEnabled()) {
                      menu->setActiveAction(add);
                      QTest::keyClick(menu, Qt::Key_Return);
                  } else {
                      widget->close();
                  }
              });
    if (area->textCursor().hasSelection()) {
        whenShown([] { return QApplication::activeModalWidget(); },
                  [&opened](QWidget* widget) {
                      if (auto* database = dynamic_cast<FrmDatabase*>(widget)) {
                          opened.word = database->txtKata->text();
                          opened.pair = database->cboBahasa->currentIndex();
                          opened.pairs = database->cboBahasa->count();
                      }
                      widget->close();
                  });
    }
    const QPoint inside(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, inside,
                            area->viewport()->mapToGlobal(inside));
    QApplication::sendEvent(area->viewport(), &event);
    return opened;
}

TEST(OneClickAdd, TheSelectionOpensTheWordDatabaseInItsAreasLanguage) {
    testing::TempFolder folder;
    testing::setenv(testing::kDataHomeVariable, (folder / "data").string().c_str(), 1);
    folder.write("indonesia0.dic", "\"saya\",\"nyak\"\r\n");
    folder.write("lampung0.dic", "\"nyak\",\"saya\"\r\n");
    Form1 window(windowFilesFor(folder.path()), ribbonBar());
    window.dialogs.message = [](const std::string&, const std::string&) {};
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    window.txtSource->setPlainText(QStringLiteral("saya makan  nasi"));
    window.txtTranslate->setPlainText(QStringLiteral("nyak mengan"));
    struct Row {
        const char* name;
        TextArea* area;
        int from, to;
        QString word;
        int pair;
    };
    const std::vector<Row> rows = {
        {"source area, Indonesian to Lampung", window.txtSource, 5, 12, "makan", 0},
        {"target area, Indonesian to Lampung", window.txtTranslate, 5, 11, "mengan", 1},
    };
    for (const Row& row : rows) {
        const Opened opened = addFrom(row.area, row.from, row.to);
        EXPECT_TRUE(opened.offered) << row.name;
        EXPECT_TRUE(opened.enabled) << row.name;
        EXPECT_EQ(opened.word, row.word) << row.name;
        EXPECT_EQ(opened.pair, row.pair) << row.name;
        EXPECT_EQ(opened.pairs, 2) << row.name;
    }

    // Lampung to Indonesian: the source area holds Lampung.
    window.controller().swap();
    window.txtSource->setPlainText(QStringLiteral("nyak mengan"));
    const Opened lampung = addFrom(window.txtSource, 0, 4);
    EXPECT_EQ(lampung.word, "nyak");
    EXPECT_EQ(lampung.pair, 1);

    // Without a selection the entry is there but cannot be chosen.
    const Opened none = addFrom(window.txtSource, 2, 2);
    EXPECT_TRUE(none.offered);
    EXPECT_FALSE(none.enabled);
    EXPECT_FALSE(std::filesystem::exists(folder / "data/tarvo/user_words.tsv"));
}

#ifndef _WIN32
// When the system names no folder for the user's words, the window still starts, and the
// word-database window says why the list cannot be used. (Windows always names the roaming
// application-data folder, whatever the environment says, so there it cannot be taken away.)
TEST(WordDatabaseFromTheWindow, WithoutADataFolderItSaysWhy) {
    testing::TempFolder folder;
    folder.write("indonesia0.dic", "\"saya\",\"nyak\"\r\n");
    folder.write("lampung0.dic", "\"nyak\",\"saya\"\r\n");
    testing::EnvironmentVariable config("XDG_CONFIG_HOME", (folder / "config").string());
    testing::EnvironmentVariable data("XDG_DATA_HOME", std::nullopt);
    testing::EnvironmentVariable home("HOME", "relhome");
    for (int start = 0; start < 4; ++start) {
        Form1 window(windowFilesFor(folder.path()), ribbonBar());
        window.dialogs.message = [](const std::string&, const std::string&) {};
        QString told;
        whenShown(
            [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
            [&told](QWidget* widget) {
                auto* box = static_cast<QMessageBox*>(widget);
                told = box->text();
                box->button(QMessageBox::Ok)->click();
                whenShown(
                    [] { return dynamic_cast<FrmDatabase*>(QApplication::activeModalWidget()); },
                    [](QWidget* database) { database->close(); });
            });
        window.dialogs.wordDatabase(kPairIndexIndonesian, {});
        EXPECT_EQ(told.toStdString(),
                  "Kamus saya tidak dapat dipakai: sistem tidak menyebutkan folder pribadi (home) "
                  "untuk pengguna ini");
    }
}
#endif

}  // namespace
}  // namespace tarvo
