#include "resources/translations/qt/qt_translation.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>

#include "tests/support/build_paths.h"

namespace tarvo {
namespace {

QStringList texts(const QList<QAction*>& actions) {
    QStringList found;
    for (const QAction* action : actions) {
        if (!action->isSeparator()) {
            found << action->text().section(QLatin1Char('\t'), 0, 0);
        }
    }
    return found;
}

// Qt's own words in the windows the program shows: the buttons of its message boxes, the file
// dialog and the text areas' context menu.
TEST(QtTranslation, QtsOwnTextsAreIndonesian) {
    ASSERT_TRUE(speakIndonesian(*qApp));

    QMessageBox box(QMessageBox::Information, QStringLiteral("Pemberitahuan"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), "&Ya");
    EXPECT_EQ(box.button(QMessageBox::No)->text(), "&Tidak");
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), "OK");

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        labels << label->text();
    }
    EXPECT_TRUE(labels.contains("Lihat di:")) << labels.join('|').toStdString();
    EXPECT_TRUE(labels.contains("&Nama file:")) << labels.join('|').toStdString();
    EXPECT_TRUE(labels.contains("Jenis file:")) << labels.join('|').toStdString();
    QStringList buttons;
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        buttons << button->text() << button->toolTip();
    }
    EXPECT_TRUE(buttons.contains("&Buka")) << buttons.join('|').toStdString();
    EXPECT_TRUE(buttons.contains("Batal")) << buttons.join('|').toStdString();
    EXPECT_TRUE(buttons.contains("Kembali")) << buttons.join('|').toStdString();
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    buttons.clear();
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        buttons << button->text();
    }
    EXPECT_TRUE(buttons.contains("&Simpan")) << buttons.join('|').toStdString();

    QPlainTextEdit area;
    area.setPlainText(QStringLiteral("teks"));
    area.selectAll();
    std::unique_ptr<QMenu> menu(area.createStandardContextMenu());
    const QStringList entries = texts(menu->actions());
    for (const char* entry :
         {"&Urungkan", "&Ulangi", "Po&tong", "&Salin", "T&empel", "Hapus", "Pilih Semua"}) {
        EXPECT_TRUE(entries.contains(QString::fromUtf8(entry)))
            << entry << " in " << entries.join('|').toStdString();
    }
}

// A name typed into the open dialog that names no file: the dialog's own warning.
TEST(QtTranslation, TheFileDialogsWarningIsIndonesian) {
    ASSERT_TRUE(speakIndonesian(*qApp));
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDirectory(QDir::tempPath());
    dialog.selectFile(QStringLiteral("tidak-ada-file-bernama-ini.tm_"));
    QString warning;
    QTimer::singleShot(0, &dialog, [&] {
        QMetaObject::invokeMethod(&dialog, "accept", Qt::QueuedConnection);
        QTimer::singleShot(200, &dialog, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                warning = box->text();
                box->done(0);
            }
            dialog.reject();
        });
    });
    dialog.exec();
    EXPECT_TRUE(warning.contains("File tidak ditemukan.")) << warning.toStdString();
    EXPECT_FALSE(warning.contains("not found")) << warning.toStdString();
}

// Where the system has Qt's own Indonesian, it fills what the program's translation leaves out;
// where both have words, the program's stand, so its windows read the same on every system.
TEST(QtTranslation, QtsOwnIndonesianStandsBelowTheProgramsOwn) {
    ASSERT_TRUE(speakIndonesian(
        *qApp,
        QString::fromStdU16String((testing::buildDir() / TARVO_TEST_QT_TRANSLATIONS).u16string())));
    EXPECT_EQ(QCoreApplication::translate("QMessageBox", "Show Details..."),
              "Tampilkan Rincian...");
    QMessageBox box(QMessageBox::Information, QStringLiteral("Pemberitahuan"), QStringLiteral("?"),
                    QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "Batal");
}

}  // namespace
}  // namespace tarvo
