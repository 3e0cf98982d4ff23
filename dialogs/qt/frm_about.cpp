#include "dialogs/qt/frm_about.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "surface/qt/colour.h"
#include "widgets/window_kit.h"

namespace tarvo {

FrmAbout::FrmAbout(const ProductTexts& texts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setFixedSize(twipsRect(0, 0, 8310, 3825).size());
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, surface::toQColor(0xFFFFFF));
    setPalette(palette);
    // A frameless window draws its own edge, so it still reads as a window on any background.
    setStyleSheet(QStringLiteral("QDialog#frmAbout { border: 1px solid #808080; }"));

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(twipsRect(90, 150, 3525, 3525));
    Image2->setPixmap(aboutPicture());
    Image2->setScaledContents(true);
    Image2->setCursor(Qt::PointingHandCursor);
    Image2->installEventFilter(this);

    cmdKeluar = new QPushButton(QStringLiteral("x"), this);
    cmdKeluar->setObjectName(QStringLiteral("cmdKeluar"));
    cmdKeluar->setGeometry(twipsRect(7800, 90, 435, 435));
    cmdKeluar->setToolTip(QStringLiteral("keluar"));
    connect(cmdKeluar, &QPushButton::clicked, this, &QDialog::accept);

    const QFont tahoma = designedFont(QStringLiteral("Tahoma"), 8.25);
    // The product texts come from a file beside the program: shown as written, never as markup.
    noticeLabel = new QLabel(displayText(texts.notice), this);
    noticeLabel->setTextFormat(Qt::PlainText);
    noticeLabel->setObjectName(QStringLiteral("Label1_3"));
    noticeLabel->setGeometry(twipsRect(3810, 840, 3195, 315));
    noticeLabel->setFont(tahoma);
    QPalette navy = noticeLabel->palette();
    navy.setColor(QPalette::WindowText, surface::toQColor(0x800000));
    noticeLabel->setPalette(navy);

    lblAbout = new QLabel(displayText(aboutText(texts)), this);
    lblAbout->setTextFormat(Qt::PlainText);
    lblAbout->setObjectName(QStringLiteral("lblAbout"));
    lblAbout->setGeometry(twipsRect(3840, 1470, 4110, 1665));
    lblAbout->setFont(tahoma);
    lblAbout->setWordWrap(true);
    lblAbout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblAbout->setAutoFillBackground(true);
    QPalette white = lblAbout->palette();
    white.setColor(QPalette::Window, surface::toQColor(0xFFFFFF));
    lblAbout->setPalette(white);

    describe(this, "Tentang Kami", "Keterangan tentang program; klik gambar atau x untuk menutup");
    describe(Image2, "Gambar program", "Klik untuk menutup jendela ini");
    describe(cmdKeluar, "Keluar", "Menutup jendela Tentang Kami");
    describe(noticeLabel, "Pemberitahuan", "Pemberitahuan tentang program");
    describe(lblAbout, "Keterangan program", "Versi, hak cipta dan keterangan program");
}

bool FrmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image2 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        Image2->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void FrmAbout::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(surface::toQColor(0xABC2C2));  // Line1
    const QRect line = twipsRect(3810, 1260, 7830 - 3810, 0);
    painter.drawLine(line.left(), line.top(), line.left() + line.width(), line.top());
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void FrmAbout::showEvent(QShowEvent* event) {
    centreOnScreen(this);
    QDialog::showEvent(event);
}

}  // namespace tarvo
