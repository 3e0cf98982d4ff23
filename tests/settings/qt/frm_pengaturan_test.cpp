/*
 * Drives the Qt settings dialog FrmPengaturan against a settings file in a temporary folder.
 * SettingsWindow builds the dialog and routes its tellUser messages into a list instead of a
 * message box. It then loads the file and shows the window, in that order. The tests check the
 * layout and whether the dialect list fits. They follow the empty-file and delivered-file round
 * trips through the Ok button, and how file failures are reported while the dialog stays open.
 */
#include "settings/qt/frm_pengaturan.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include "core/file_io.h"
#include "tests/support/build_paths.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_folder.h"

namespace tarvo {
namespace {

using testing::TempFolder;

struct SettingsWindow {
    explicit SettingsWindow(const std::filesystem::path& path) : window(path.string()) {
        // tellUser is replaced before load, so a read failure during load already lands in
        // messages. The lambda captures this, so a copied or moved SettingsWindow would report
        // into the old object's list.
        window.tellUser = [this](const std::string& text, const std::string& title) {
            messages.push_back(title + ": " + text);
        };
        window.load();
        window.show();
    }
    FrmPengaturan window;
    std::vector<std::string> messages;
};

// Only the first option of each group is enabled and checked, and the list holds one dialect.
TEST(SettingsWindowTest, IsLaidOutWithOneChoiceOpenInEachGroup) {
    TempFolder folder;
    SettingsWindow w(folder / "setting.ini");
    EXPECT_EQ(w.window.windowTitle(), "Pengaturan");
    // The designed 302 by 177, wider only where the font found needs it for the dialect list.
    EXPECT_GE(w.window.width(), 302);
    // Unlike the width, the height is fixed exactly.
    EXPECT_EQ(w.window.height(), 177);
    EXPECT_EQ(w.window.cmdOK->text(), "&Ok");
    EXPECT_TRUE(w.window.OpBahasa[0]->isEnabled());
    EXPECT_TRUE(w.window.OpBahasa[0]->isChecked());
    EXPECT_FALSE(w.window.OpBahasa[1]->isEnabled());
    EXPECT_FALSE(w.window.OpBahasa[2]->isEnabled());
    EXPECT_TRUE(w.window.OpDialek[0]->isChecked());
    EXPECT_FALSE(w.window.OpDialek[1]->isEnabled());
    ASSERT_EQ(w.window.cboDialek->count(), 1);
    EXPECT_EQ(w.window.cboDialek->currentText(), "Indonesia-Lampung");
}

// The list shows "Indonesia-Lampung" whole with whatever font the machine has, and nothing it
// pushed aside leaves the window.
TEST(SettingsWindowTest, TheDialectListShowsItsEntriesWhole) {
    TempFolder folder;
    SettingsWindow w(folder / "setting.ini");
    QComboBox* list = w.window.cboDialek;
    // Asks the style for the text field of a non-editable framed combo box, the space an entry is
    // drawn in. Each entry's text width must fit inside it.
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = false;
    option.frame = true;
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    for (int i = 0; i < list->count(); ++i) {
        EXPECT_LE(list->fontMetrics().horizontalAdvance(list->itemText(i)), field.width())
            << list->itemText(i).toStdString();
    }
    // The list's rectangle, mapped into window coordinates, must lie inside the window. Every
    // widget between the list and the window must contain all its children, so widening the list
    // pushes nothing out of sight.
    const QRect inWindow(list->mapTo(&w.window, QPoint(0, 0)), list->size());
    EXPECT_TRUE(w.window.rect().contains(inWindow));
    for (QWidget* holder = list->parentWidget(); holder != &w.window;
         holder = holder->parentWidget()) {
        EXPECT_TRUE(holder->rect().contains(holder->childrenRect()))
            << holder->objectName().toStdString();
    }
    const QRect ok(w.window.cmdOK->geometry());
    EXPECT_TRUE(w.window.rect().contains(ok));
}

TEST(SettingsWindowTest, WithoutAFileStartsEmptyAndOkWritesBothKeys) {
    TempFolder folder;
    const auto path = folder / "setting.ini";
    SettingsWindow w(path);
    // Loading alone creates the missing file empty, and both captions stay empty.
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(readWholeFile(path), "");
    EXPECT_EQ(w.window.OpBahasa[0]->text(), "");
    EXPECT_EQ(w.window.OpDialek[0]->text(), "");

    QTest::mouseClick(w.window.cmdOK, Qt::LeftButton);
    // Ok writes both keys with empty values, then hides and accepts the dialog without a message.
    EXPECT_EQ(readWholeFile(path), "[Bahasa]\r\nBahasa=\r\n\r\n[Dialek]\r\nDialek=\r\n");
    EXPECT_FALSE(w.window.isVisible());
    EXPECT_EQ(w.window.result(), QDialog::Accepted);
    EXPECT_TRUE(w.messages.empty());
}

TEST(SettingsWindowTest, TheDeliveredFileComesBackUnchanged) {
    TempFolder folder;
    // The file from the source tree. Loading it and pressing Ok must write back the very same
    // bytes.
    const std::string bytes = readWholeFile(testing::sourceDir() / "resources/texts/setting.ini");
    folder.write("setting.ini", bytes);
    SettingsWindow w(folder / "setting.ini");
    EXPECT_EQ(w.window.OpBahasa[0]->text(), "Bahasa Indonesia");
    EXPECT_EQ(w.window.OpDialek[0]->text(), "Dialek O");
    QTest::mouseClick(w.window.cmdOK, Qt::LeftButton);
    EXPECT_EQ(readWholeFile(folder / "setting.ini"), bytes);
}

TEST(SettingsWindowTest, FileFailuresAreShownAndTheWindowStays) {
    TempFolder folder;
    // A plain file named not-a-folder sits where a folder is needed, so both reading and saving
    // fail.
    folder.write("not-a-folder", "x");
    SettingsWindow w(folder / "not-a-folder" / "setting.ini");
    ASSERT_EQ(w.messages.size(), 1u);
    EXPECT_TRUE(w.messages[0].starts_with("Pengaturan: Pengaturan tidak dapat dibaca:"))
        << w.messages[0];
    EXPECT_EQ(w.window.OpBahasa[0]->text(), "");

    // Saving fails too: a second message arrives, and the window stays visible for another try.
    QTest::mouseClick(w.window.cmdOK, Qt::LeftButton);
    ASSERT_EQ(w.messages.size(), 2u);
    EXPECT_TRUE(w.messages[1].starts_with("Pengaturan: Pengaturan tidak dapat disimpan:"))
        << w.messages[1];
    EXPECT_TRUE(w.window.isVisible());
}

}  // namespace
}  // namespace tarvo
