/*
 * Builds the fixed-size donation window: the program picture, bold headings and plain lines taken
 * from the product texts and constants, and a button that shows message_ through showMessage.
 * message_ is built once at construction by donationMessage. Every label is created by one helper
 * and afterwards found again by object name to receive its accessible name and description, so
 * those names must match.
 */
#include "dialogs/qt/frm_donatur.h"

#include <QLabel>
#include <QPushButton>

#include "widgets/qt_text.h"
#include "widgets/window_kit.h"

namespace tarvo {

FrmDonatur::FrmDonatur(const ProductTexts& texts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      message_(donationMessage(texts)) {
    setObjectName(QStringLiteral("frmDonatur"));
    setWindowTitle(QStringLiteral("Laman Donatur"));
    setWindowIcon(tarvo::windowIcon(3));
    setFixedSize(twipsRect(0, 0, 4605, 3690).size());
    // The default shows the message in a message box over this window. Assigning another function
    // changes what the button does.
    showMessage = [this](const std::string& text, const std::string& title) {
        informUser(this, text, title);
    };

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twipsRect(270, 150, 720, 720));
    Image1->setPixmap(programPicture());
    // The 720-twip square label stretches the picture to fill it.
    Image1->setScaledContents(true);

    auto label = [this](const QString& name, const QString& text, QRect where, bool bold) {
        auto* l = new QLabel(text, this);
        // Some lines come from the product texts' file: shown as written, never as markup.
        l->setTextFormat(Qt::PlainText);
        l->setObjectName(name);
        l->setGeometry(where);
        l->setFont(designedFont(QStringLiteral("Tahoma"), 8.25, bold));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };
    label(QStringLiteral("Label1_0"), qtFromUtf8(kProductTitle), twipsRect(1320, 240, 2805, 285),
          true);
    label(QStringLiteral("Label1_3"), displayText(texts.notice), twipsRect(1320, 510, 3195, 315),
          false);
    label(QStringLiteral("Label1_1"), QStringLiteral("Deskripsi"), twipsRect(270, 1050, 2475, 285),
          true);
    label(QStringLiteral("Label1_2"), qtFromUtf8(kProductDescription),
          twipsRect(270, 1320, 3915, 675), false)
        ->setWordWrap(true);
    label(QStringLiteral("Label1_5"), QStringLiteral("Hubungi Kami"),
          twipsRect(270, 2070, 2475, 285), true);
    contactLabel = label(QStringLiteral("Label1_4"), displayText(contactText(texts)),
                         twipsRect(270, 2340, 3075, 465), false);

    cmdDonasi = new QPushButton(QStringLiteral("&donasi"), this);
    cmdDonasi->setObjectName(QStringLiteral("cmdDonasi"));
    cmdDonasi->setGeometry(twipsRect(240, 2940, 4125, 585));
    cmdDonasi->setFont(designedFont(QStringLiteral("Tahoma"), 8.25, true));
    // With autoDefault off, Enter never presses the donation button on its own.
    cmdDonasi->setAutoDefault(false);
    connect(cmdDonasi, &QPushButton::clicked, this,
            [this] { showMessage(message_, "Konfirmasi donatur"); });

    describe(this, "Laman Donatur", "Cara mendukung program dengan donasi");
    describe(Image1, "Gambar program", "Lambang program");
    const char* const labels[][3] = {
        {"Label1_0", "Nama program", "Nama dan edisi program"},
        {"Label1_3", "Pemberitahuan", "Pemberitahuan tentang program"},
        {"Label1_1", "Deskripsi", "Judul keterangan program"},
        {"Label1_2", "Keterangan program", "Keterangan singkat tentang program"},
        {"Label1_5", "Hubungi Kami", "Judul alamat kontak"},
        {"Label1_4", "Alamat kontak", "Cara menghubungi Tim Tarvo"},
    };
    // Each label is looked up by its object name. A name with no matching label is skipped rather
    // than described.
    for (const auto& [name, accessibleName, description] : labels) {
        if (auto* l = findChild<QLabel*>(QString::fromLatin1(name))) {
            describe(l, accessibleName, description);
        }
    }
    describe(cmdDonasi, "Donasi", "Menampilkan cara berdonasi");
}

void FrmDonatur::showEvent(QShowEvent* event) {
    centreOnScreen(this);
    QDialog::showEvent(event);
}

}  // namespace tarvo
