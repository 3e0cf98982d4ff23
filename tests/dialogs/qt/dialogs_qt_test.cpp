/*
 * Tests three Qt windows against the texts they are built from: the borderless about window, the
 * donation window and the word database window. Each is shown, then driven with QTest clicks and
 * keys or through the message, question and file-choosing hooks the tests replace. Results are
 * checked through the windows' public widgets and, for the word database, the user's word file on
 * disk.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "core/file_io.h"
#include "dialogs/product_texts.h"
#include "dialogs/qt/frm_about.h"
#include "dialogs/qt/frm_database.h"
#include "dialogs/qt/frm_donatur.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_folder.h"
#include "widgets/window_kit.h"

namespace tarvo {
namespace {

// Only some fields are filled; the credits for idea and team stay empty.
ProductTexts sampleTexts() {
    ProductTexts t;
    t.notice = "\xC2\xA9 2026 Tim Tarvo";
    t.rights = "Hak";
    t.creditProgram = "Program (Tim Tarvo)";
    t.email = "to be filled";
    t.telephone = "to be filled";
    t.bank = "to be filled";
    t.account = "to be filled";
    t.holder = "to be filled";
    return t;
}

TEST(AboutWindow, HasNoTitleBarAndClosesFromThePictureOrTheButton) {
    // A fresh window for each way of closing, since the first click leaves the window hidden.
    for (bool byPicture : {false, true}) {
        FrmAbout about(sampleTexts());
        about.show();
        EXPECT_TRUE(about.windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(about.size(), QSize(554, 255));
        // The label shows the about text passed through displayText, not aboutText's raw string.
        EXPECT_EQ(about.lblAbout->text(), displayText(aboutText(sampleTexts())));
        EXPECT_EQ(about.noticeLabel->text(), QString::fromUtf8("\xC2\xA9 2026 Tim Tarvo"));
        EXPECT_EQ(about.cmdKeluar->toolTip(), "keluar");
        // Image2 is cast to QWidget so both branches of the conditional have one type.
        QTest::mouseClick(byPicture ? static_cast<QWidget*>(about.Image2) : about.cmdKeluar,
                          Qt::LeftButton);
        EXPECT_FALSE(about.isVisible());
    }
}

TEST(DonationWindow, ItsButtonShowsTheMessageAndTheWindowStays) {
    FrmDonatur donation(sampleTexts());
    std::vector<std::string> shown;
    // Replaces the message box, so the click records title and text instead of waiting on a modal
    // dialog.
    donation.showMessage = [&](const std::string& text, const std::string& title) {
        shown.push_back(title + ": " + text);
    };
    donation.show();
    EXPECT_EQ(donation.windowTitle(), "Laman Donatur");
    // contactText joins its lines with "\r\n"; the label shows "\n".
    EXPECT_EQ(donation.contactLabel->text(), "E-mail : to be filled\nTelpon : to be filled");
    // The '&' marks the letter Qt uses as the button's keyboard shortcut.
    EXPECT_EQ(donation.cmdDonasi->text(), "&donasi");
    QTest::mouseClick(donation.cmdDonasi, Qt::LeftButton);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Konfirmasi donatur: " + donationMessage(sampleTexts()));
    // Showing the message leaves the window open.
    EXPECT_TRUE(donation.isVisible());
}

TEST(WordDatabaseWindow, LayoutListAndToolTips) {
    testing::TempFolder home;
    // The user's file does not exist yet, so the list is empty and the count below is "0"; the
    // last two fields are left null.
    FrmDatabase database({home / "user_words.tsv", {}, nullptr, nullptr});
    database.show();
    EXPECT_EQ(database.windowTitle(), "Database Bahasa");
    // The designed 6930 by 2790 twips, and the list of the user's words below.
    EXPECT_EQ(database.size(), QSize(462, 186 + 246));
    ASSERT_EQ(database.cboBahasa->count(), 2);
    EXPECT_EQ(database.cboBahasa->currentText(), "Indonesia-Lampung");
    EXPECT_EQ(database.cboBahasa->itemText(1), "Lampung-Indonesia");
    // With no word typed and nothing found, saving, deleting and the translation field all start
    // disabled.
    EXPECT_FALSE(database.Command1->isEnabled());
    EXPECT_FALSE(database.cmdHapus->isEnabled());
    EXPECT_FALSE(database.txtTerjemahan->isEnabled());
    EXPECT_FALSE(database.OpDialekA->isEnabled());
    EXPECT_TRUE(database.OpDialekO->isChecked());
    EXPECT_TRUE(database.chkEnter->isChecked());
    EXPECT_EQ(database.chkEnter->text(), "Tekan \"Enter\" langsung simpan / buat baru");
    EXPECT_EQ(database.lblJumlahData->text(), "0");

    // The tool tips name each field's language from the selected pair, at every focus.
    struct Row {
        int pair;
        const char* word;
        const char* translation;
    };
    // Typing a word enables the translation field, so it can take focus in the loop below.
    QTest::keyClicks(database.txtKata, QStringLiteral("rumah"));  // the translation field opens
    for (const Row& row : {Row{0, "Indonesia", "Lampung"}, Row{1, "Lampung", "Indonesia"}}) {
        database.cboBahasa->setCurrentIndex(row.pair);
        database.txtKata->setFocus();
        // Lets the focus change be delivered before the tips are read.
        QApplication::processEvents();
        database.txtTerjemahan->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(database.txtKata->toolTip(), row.word);
        EXPECT_EQ(database.txtTerjemahan->toolTip(), row.translation);
    }
}

// The rows the list shows, word and translation.
std::vector<std::pair<QString, QString>> rowsOf(const QTreeWidget* list) {
    std::vector<std::pair<QString, QString>> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        rows.emplace_back(list->topLevelItem(i)->text(0), list->topLevelItem(i)->text(1));
    }
    return rows;
}

TEST(WordDatabaseWindow, TheListIsSearchedAsOneTypesAndEditedInPlace) {
    testing::TempFolder home;
    home.write("user_words.tsv", "rumah\tnuwo\nrumah sakit\tnuwo sakik\nmakan\tmengan\n");
    FrmDatabase database({home / "user_words.tsv", {}, nullptr, nullptr});
    std::vector<std::string> told;
    // Messages are recorded instead of shown.
    database.inform = [&](const std::string& text, const std::string&) { told.push_back(text); };
    std::vector<bool> answers;
    // Answers come from the queue in order; an empty queue answers "No".
    database.ask = [&](const std::string&, const std::string&) {
        const bool answer = !answers.empty() && answers.front();
        if (!answers.empty()) {
            answers.erase(answers.begin());
        }
        return answer;
    };
    database.show();
    // Waits until the window is on screen so keys and focus reach its widgets.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&database));
    using Rows = std::vector<std::pair<QString, QString>>;
    EXPECT_EQ(rowsOf(database.lstKata),
              (Rows{{"rumah", "nuwo"}, {"rumah sakit", "nuwo sakik"}, {"makan", "mengan"}}));
    EXPECT_EQ(database.lblDaftar->text(), "3 kata");
    EXPECT_EQ(database.lstKata->headerItem()->text(0), "Indonesia");

    // Typed into the search: each key narrows the list.
    QTest::keyClicks(database.txtSaring, QStringLiteral("SA"));
    // "SA" matches the start of "sakit", letter case aside; no word of the other rows starts with
    // it.
    EXPECT_EQ(rowsOf(database.lstKata), (Rows{{"rumah sakit", "nuwo sakik"}}));
    EXPECT_EQ(database.lblDaftar->text(), "1 kata");
    // Clearing the search brings every row back.
    database.txtSaring->clear();
    EXPECT_EQ(database.lstKata->topLevelItemCount(), 3);

    // The focus reaching the list leaves a word typed above alone; a row chosen fills the
    // fields.
    QTest::keyClicks(database.txtKata, QStringLiteral("baru"));
    // Focus arriving by Tab must not choose a row, which would overwrite "baru" in the word field.
    database.lstKata->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(database.txtKata->text(), "baru");
    // Fails only if the row-delete button is on while no row is current.
    EXPECT_FALSE(database.cmdHapusBaris->isEnabled() && !database.lstKata->currentItem());
    // End chooses the last row, which fills both fields with its entry and enables saving.
    QTest::keyClick(database.lstKata, Qt::Key_End);
    EXPECT_TRUE(database.cmdHapusBaris->isEnabled());
    EXPECT_EQ(database.txtKata->text(), "makan");
    EXPECT_EQ(database.txtTerjemahan->text(), "mengan");
    EXPECT_TRUE(database.Command1->isEnabled());

    // Edited in place: the editor's text reaches the file once it closes.
    database.lstKata->topLevelItem(2)->setText(1, QStringLiteral("nyantap"));
    // Lets the change reach the controller, which rewrites only that entry's line.
    QApplication::processEvents();
    EXPECT_EQ(readWholeFile(home / "user_words.tsv"),
              "rumah\tnuwo\nrumah sakit\tnuwo sakik\nmakan\tnyantap\n");
    EXPECT_EQ(database.lstKata->topLevelItem(2)->text(1), "nyantap");

    // Delete on the list asks, and deletes the row's entry.
    database.lstKata->setCurrentItem(database.lstKata->topLevelItem(0));
    answers = {true};
    // With "Yes" queued, Delete removes the first row's entry, rumah, from the file.
    QTest::keyClick(database.lstKata, Qt::Key_Delete);
    EXPECT_EQ(readWholeFile(home / "user_words.tsv"), "rumah sakit\tnuwo sakik\nmakan\tnyantap\n");
    EXPECT_EQ(database.lstKata->topLevelItemCount(), 2);
    EXPECT_EQ(database.lblJumlahData->text(), "2");

    // From Lampung the Lampung word comes first.
    database.cboBahasa->setCurrentIndex(1);
    EXPECT_EQ(database.lstKata->headerItem()->text(0), "Lampung");
    EXPECT_EQ(rowsOf(database.lstKata).front(),
              (std::pair<QString, QString>{"nuwo sakik", "rumah sakit"}));

    // Export, then import into the list again: nothing new, nothing asked.
    database.chooseFile = [&](bool forImport) -> std::optional<std::filesystem::path> {
        return home / (forImport ? "words.tsv" : "export.tsv");
    };
    QTest::mouseClick(database.cmdEkspor, Qt::LeftButton);
    // The list has no comment lines, so the export matches the file byte for byte.
    EXPECT_EQ(readWholeFile(home / "export.tsv"), readWholeFile(home / "user_words.tsv"));
    // rumah was deleted above, so its line here is new; the second line has no tab.
    home.write("words.tsv", "rumah\tlamban\nno tab\n");
    QTest::mouseClick(database.cmdImpor, Qt::LeftButton);
    // The new entry shows last, Lampung word first.
    EXPECT_EQ(rowsOf(database.lstKata).back(), (std::pair<QString, QString>{"lamban", "rumah"}));
    ASSERT_FALSE(told.empty());
    // The import report names the skipped line by its number.
    EXPECT_NE(told.back().find("baris 2:"), std::string::npos) << told.back();
}

}  // namespace
}  // namespace tarvo
