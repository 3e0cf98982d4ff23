// What a screen reader and a keyboard user meet: every control named and described, Tab
// visiting the controls in order, the ribbon's buttons readable and pressable.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "app/history_keeper.h"
#include "app/qt/status_panels.h"
#include "app/qt/text_area.h"
#include "dialogs/product_texts.h"
#include "dialogs/qt/frm_about.h"
#include "dialogs/qt/frm_database.h"
#include "dialogs/qt/frm_donatur.h"
#include "dialogs/qt/history_window.h"
#include "settings/qt/frm_pengaturan.h"
#include "tests/app/qt/main_window_fixture.h"

namespace tarvo {
namespace {

using Accessibility = testing::MainWindowFixture;

// A part of a compound widget (a list's scroll bar, a line edit's clear button) is named by
// the widget it belongs to.
bool isInnerPart(QWidget* widget, QWidget* window) {
    for (QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (qobject_cast<QAbstractScrollArea*>(up) || qobject_cast<QLineEdit*>(up) ||
            qobject_cast<QComboBox*>(up)) {
            return true;
        }
    }
    return qobject_cast<QScrollBar*>(widget) != nullptr;
}

bool isControl(QWidget* widget) {
    return qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
           qobject_cast<QAbstractScrollArea*>(widget) || qobject_cast<QComboBox*>(widget) ||
           qobject_cast<QLabel*>(widget) || qobject_cast<QGroupBox*>(widget) ||
           widget->objectName() == QStringLiteral("ribbon") ||
           widget->objectName() == QStringLiteral("StatusBar1");
}

// The controls of `window` that have no accessible name or no description.
std::vector<std::string> unnamed(QWidget* window) {
    std::vector<std::string> missing;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!isControl(widget) || isInnerPart(widget, window)) {
            continue;
        }
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        const QString label = widget->objectName().isEmpty()
                                  ? QString::fromLatin1(widget->metaObject()->className())
                                  : widget->objectName();
        if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty()) {
            missing.push_back(label.toStdString() + " has no name");
        } else if (accessible->text(QAccessible::Description).trimmed().isEmpty()) {
            missing.push_back(label.toStdString() + " has no description");
        }
    }
    return missing;
}

// The object names Tab visits from the focused control until it comes back to it.
std::vector<std::string> tabCycle(QWidget* window, QWidget* first) {
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    first->setFocus();
    std::vector<std::string> visited{first->objectName().toStdString()};
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (now == first || now == nullptr) {
            break;
        }
        visited.push_back(now->objectName().toStdString());
    }
    return visited;
}

using Names = std::vector<std::string>;

TEST_F(Accessibility, TheMainWindowIsNamedAndTabVisitsBothAreas) {
    EXPECT_EQ(unnamed(window.get()), Names{});
    for (int i = 1; i <= 4; ++i) {
        QAccessibleInterface* panel =
            QAccessible::queryAccessibleInterface(window->StatusBar1->panel(i));
        EXPECT_FALSE(panel->text(QAccessible::Name).isEmpty()) << i;
        EXPECT_FALSE(panel->text(QAccessible::Description).isEmpty()) << i;
    }
    EXPECT_EQ(tabCycle(window.get(), window->txtSource), (Names{"txtSource", "txtTranslate"}));
}

TEST_F(Accessibility, TheRibbonsButtonsAreReadAndPressedThroughTheTree) {
    QAccessibleInterface* ribbon = QAccessible::queryAccessibleInterface(window->ribbonArea);
    ASSERT_NE(ribbon, nullptr);
    EXPECT_EQ(ribbon->text(QAccessible::Name), "Pita perintah");
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(window.get());
    EXPECT_GE(top->indexOfChild(ribbon), 0);
    QAccessibleInterface* translate = nullptr;
    std::vector<std::string> names;
    for (int i = 0; i < ribbon->childCount(); ++i) {
        QAccessibleInterface* child = ribbon->child(i);
        names.push_back(child->text(QAccessible::Name).toStdString());
        if (child->text(QAccessible::Name).startsWith(QStringLiteral("Terjemahkan"))) {
            translate = child;
        }
    }
    for (const char* name :
         {"Baru", "Simpan", "Buka", "Tukar Bahasa", "Beranda", "Tentang", "Minimalkan", "Tutup"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
    ASSERT_NE(translate, nullptr);
    EXPECT_EQ(translate->role(), QAccessible::Button);
    window->txtSource->setPlainText(QStringLiteral("saya makan"));
    translate->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window->targetText(), "nyak mengan");
}

TEST_F(Accessibility, EveryWindowIsNamedAndTabVisitsItsControlsInOrder) {
    History history(folder / "history.tsv");
    history.add({1765950000, "0", "saya", "nyak"});
    const ProductTexts texts;
    FrmAbout about(texts);
    FrmDonatur donation(texts);
    FrmDatabase database({folder / "data/tarvo/user_words.tsv", {}, dictionariesIn(folder.path())});
    HistoryWindow past(history, {});
    FrmPengaturan settings((folder / "setting.ini").string());
    settings.load();

    struct Case {
        QWidget* window;
        QWidget* first;
        Names tabs;
    };
    const Case cases[] = {
        {&about, about.cmdKeluar, {"cmdKeluar"}},
        {&donation, donation.cmdDonasi, {"cmdDonasi"}},
        // Disabled controls (Dialek A, Edit, Hapus, the translation before a word, the list's
        // Ubah and Hapus without a row) are passed; the list of the user's words comes after
        // the designed controls.
        {&database,
         database.OpDialekO,
         {"OpDialekO", "cboBahasa", "txtKata", "chkEnter", "cmdSimpan", "cmdcari", "txtSaring",
          "lstKata", "cmdImpor", "cmdEkspor"}},
        {&past, past.txtCari, {"txtCari", "lstRiwayat", "cmdPakai", "cmdTutup"}},
        {&settings, settings.OpBahasa[0], {"OpBahasa_0", "cboDialek", "OpDialek_0", "cmdOK"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window->objectName().toStdString());
        EXPECT_EQ(unnamed(c.window), Names{});
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(c.window);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty());
        EXPECT_EQ(tabCycle(c.window, c.first), c.tabs);
        c.window->hide();
    }
}

}  // namespace
}  // namespace tarvo
