// Texts from a user or a file (a word, a history entry, a file's name, the product texts) are
// shown as written: markup in them is never rendered, so it can neither load a picture or a file
// nor hide what it says.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>
#include <QTreeWidget>

#include "dialogs/product_texts.h"
#include "dialogs/qt/frm_about.h"
#include "dialogs/qt/frm_donatur.h"
#include "dialogs/qt/history_window.h"
#include "tests/support/temp_folder.h"
#include "tests/support/when_shown.h"
#include "userdata/history.h"
#include "widgets/window_kit.h"

namespace tarvo {
namespace {

using testing::whenShown;

const std::string kMarkup =
    "<img src=\"/dev/zero\"> <b>tebal</b> & <a href=\"file:///etc\">tautan</a>\r\nbaris 2";
const QString kShown = QString::fromStdString(
    "<img src=\"/dev/zero\"> <b>tebal</b> & <a href=\"file:///etc\">tautan</a>\nbaris 2");

// What a tool tip shows a person, as Qt renders it.
QString rendered(const QString& toolTip) {
    if (!Qt::mightBeRichText(toolTip)) {
        return toolTip;
    }
    QTextDocument document;
    document.setHtml(toolTip);
    return document.toPlainText();
}

TEST(UserTextIsPlain, MessageBoxesShowMarkupAsWritten) {
    for (const bool question : {false, true}) {
        SCOPED_TRACE(question ? "askUser" : "informUser");
        QString text;
        Qt::TextFormat format = Qt::AutoText;
        whenShown(
            [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
            [&](QWidget* widget) {
                auto* box = static_cast<QMessageBox*>(widget);
                if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                    text = label->text();
                    format = label->textFormat();
                }
                box->button(question ? QMessageBox::No : QMessageBox::Ok)->click();
            });
        if (question) {
            EXPECT_FALSE(askUser(nullptr, kMarkup, "<i>judul</i>"));
        } else {
            informUser(nullptr, kMarkup, "<i>judul</i>");
        }
        EXPECT_EQ(format, Qt::PlainText);
        EXPECT_EQ(text, kShown);
    }
}

TEST(UserTextIsPlain, HistoryToolTipsShowMarkupAsWrittenAndOnlyTheStartOfALongText) {
    testing::TempFolder folder;
    History history(folder / "history.tsv");
    const std::string longText = std::string(9990, 'a') + "<b>akhir</b>";
    history.add({1765950000, "0", kMarkup, longText});
    HistoryWindow window(history, {});
    window.show();
    ASSERT_EQ(window.lstRiwayat->topLevelItemCount(), 1);
    const QTreeWidgetItem* row = window.lstRiwayat->topLevelItem(0);
    EXPECT_EQ(rendered(row->toolTip(2)), kShown);
    // Ten thousand characters would make a tip taller than any screen: the start, and how long
    // the whole text is.
    const QString tip = rendered(row->toolTip(3));
    EXPECT_EQ(tip, QString(500, 'a') + QChar(0x2026) + QStringLiteral("\n\n(10.002 karakter)"));
}

TEST(UserTextIsPlain, TheProductTextsFileIsShownAsWritten) {
    ProductTexts texts;
    texts.notice = kMarkup;
    texts.email = "<img src=\"/dev/zero\">";
    FrmAbout about(texts);
    EXPECT_EQ(about.noticeLabel->textFormat(), Qt::PlainText);
    EXPECT_EQ(about.noticeLabel->text(), kShown);
    EXPECT_EQ(about.lblAbout->textFormat(), Qt::PlainText);
    FrmDonatur donation(texts);
    EXPECT_EQ(donation.contactLabel->textFormat(), Qt::PlainText);
    EXPECT_NE(donation.contactLabel->text().indexOf(QStringLiteral("<img src=\"/dev/zero\">")), -1);
}

}  // namespace
}  // namespace tarvo
