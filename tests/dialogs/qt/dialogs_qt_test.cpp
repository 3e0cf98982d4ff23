#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "dialogs/product_texts.h"
#include "dialogs/qt/frm_about.h"
#include "dialogs/qt/frm_database.h"
#include "dialogs/qt/frm_donatur.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_folder.h"
#include "widgets/window_kit.h"

namespace tarvo {
namespace {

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
    for (bool byPicture : {false, true}) {
        FrmAbout about(sampleTexts());
        about.show();
        EXPECT_TRUE(about.windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(about.size(), QSize(554, 255));
        EXPECT_EQ(about.lblAbout->text(), displayText(aboutText(sampleTexts())));
        EXPECT_EQ(about.noticeLabel->text(), QString::fromUtf8("\xC2\xA9 2026 Tim Tarvo"));
        EXPECT_EQ(about.cmdKeluar->toolTip(), "keluar");
        QTest::mouseClick(byPicture ? static_cast<QWidget*>(about.Image2) : about.cmdKeluar,
                          Qt::LeftButton);
        EXPECT_FALSE(about.isVisible());
    }
}

TEST(DonationWindow, ItsButtonShowsTheMessageAndTheWindowStays) {
    FrmDonatur donation(sampleTexts());
    std::vector<std::string> shown;
    donation.showMessage = [&](const std::string& text, const std::string& title) {
        shown.push_back(title + ": " + text);
    };
    donation.show();
    EXPECT_EQ(donation.windowTitle(), "Laman Donatur");
    EXPECT_EQ(donation.contactLabel->text(), "E-mail : to be filled\nTelpon : to be filled");
    EXPECT_EQ(donation.cmdDonasi->text(), "&donasi");
    QTest::mouseClick(donation.cmdDonasi, Qt::LeftButton);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Konfirmasi donatur: " + donationMessage(sampleTexts()));
    EXPECT_TRUE(donation.isVisible());
}

TEST(WordDatabaseWindow, LayoutListAndToolTips) {
    testing::TempFolder home;
    FrmDatabase database({home / "wordlist.tsv", {}, nullptr, nullptr});
    database.show();
    EXPECT_EQ(database.windowTitle(), "Database Bahasa");
    EXPECT_EQ(database.size(), QSize(462, 186));
    ASSERT_EQ(database.cboBahasa->count(), 2);
    EXPECT_EQ(database.cboBahasa->currentText(), "Indonesia-Lampung");
    EXPECT_EQ(database.cboBahasa->itemText(1), "Lampung-Indonesia");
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
    QTest::keyClicks(database.txtKata, QStringLiteral("rumah"));  // the translation field opens
    for (const Row& row : {Row{0, "Indonesia", "Lampung"}, Row{1, "Lampung", "Indonesia"}}) {
        database.cboBahasa->setCurrentIndex(row.pair);
        database.txtKata->setFocus();
        QApplication::processEvents();
        database.txtTerjemahan->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(database.txtKata->toolTip(), row.word);
        EXPECT_EQ(database.txtTerjemahan->toolTip(), row.translation);
    }
}

}  // namespace
}  // namespace tarvo
