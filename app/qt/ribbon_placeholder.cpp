/*
 * Paints a silver band across the top of a frameless window with the program picture, the caption
 * and the command keys, and carries minimise and close buttons. A left-button press, the moves
 * after it and the release move the whole window. placeholderRibbon wraps the band in a
 * PlaceholderSlot that the window can hold where a ribbon would stand.
 */
#include "app/qt/ribbon_placeholder.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include "app/ribbon_setup.h"
#include "windows/qt/window_kit.h"

namespace tarvo {

RibbonPlaceholder::RibbonPlaceholder(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ribbonArea"));
    // The tool tip repeats the key list painted on the band, so both change together.
    setToolTip(
        QStringLiteral("Ctrl+N Baru, Ctrl+S Simpan, Ctrl+O Buka, F5 Terjemahkan, "
                       "Ctrl+T Tukar Bahasa, F1 Tentang Kami, Ctrl+Shift+D Donasi, "
                       "Ctrl+, Pengaturan, Ctrl+D Database, Ctrl+Q Keluar"));
    // The window has no system title bar, so the band carries its two window buttons.
    minimise_ = new QToolButton(this);
    minimise_->setObjectName(QStringLiteral("minimise"));
    minimise_->setText(QStringLiteral("\u2013"));
    minimise_->setToolTip(QStringLiteral("Minimize"));
    minimise_->setAutoRaise(true);
    // window() is the top-level window, so the buttons act on the whole frame, not on the band.
    connect(minimise_, &QToolButton::clicked, this, [this] { window()->showMinimized(); });
    close_ = new QToolButton(this);
    close_->setObjectName(QStringLiteral("close"));
    close_->setText(QStringLiteral("\u00D7"));
    close_->setToolTip(QStringLiteral("Close"));
    close_->setAutoRaise(true);
    connect(close_, &QToolButton::clicked, this, [this] { window()->close(); });
}

void RibbonPlaceholder::resizeEvent(QResizeEvent*) {
    // Both 40x24 buttons stay pinned to the right edge at each resize: at a width of 662 the close
    // button starts at 622 and minimise at 582.
    close_->setGeometry(width() - 40, 0, 40, 24);
    minimise_->setGeometry(width() - 80, 0, 40, 24);
}

void RibbonPlaceholder::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient band(0, 0, 0, height());
    band.setColorAt(0, QColor(0xF4, 0xF6, 0xF8));
    band.setColorAt(0.25, QColor(0xE3, 0xE7, 0xEC));
    band.setColorAt(1, QColor(0xC9, 0xCF, 0xD6));
    painter.fillRect(rect(), band);
    painter.setPen(QColor(0x9A, 0xA2, 0xAC));
    painter.drawLine(0, height() - 1, width(), height() - 1);

    // KeepAspectRatio fits a non-square picture inside 24x24 rather than stretching it.
    const QPixmap icon =
        programPicture().scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawPixmap(6, 3, icon);
    painter.setPen(QColor(0x30, 0x38, 0x44));
    painter.setFont(designedFont(QStringLiteral("Segoe UI"), 9));
    painter.drawText(QRect(0, 0, width(), 30), Qt::AlignCenter,
                     QString::fromStdString(mainRibbonSetup().caption));

    painter.setFont(designedFont(QStringLiteral("Verdana"), 8.25));
    painter.setPen(QColor(0x40, 0x48, 0x54));
    const QString keys = QStringLiteral(
        "Ctrl+N  Baru     Ctrl+S  Simpan     Ctrl+O  Buka     F5  Terjemahkan     "
        "Ctrl+T  Tukar Bahasa\n"
        "F1  Tentang Kami     Ctrl+Shift+D  Donasi     Ctrl+,  Pengaturan     "
        "Ctrl+D  Database     Ctrl+Q  Keluar");
    // The newline in the key list splits it into two rows, drawn left-aligned below the caption
    // row.
    painter.drawText(rect().adjusted(12, 40, -12, -12), Qt::AlignLeft | Qt::AlignVCenter, keys);
}

void RibbonPlaceholder::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragging_ = true;
        // grab_ holds the pointer's offset from the frame's corner: pointer (500,300) with frame
        // at (400,280) gives (100,20), so a move to (520,310) puts the frame at (420,290).
        grab_ = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
    }
}

void RibbonPlaceholder::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_) {
        window()->move(event->globalPosition().toPoint() - grab_);
    }
}

void RibbonPlaceholder::mouseReleaseEvent(QMouseEvent*) {
    // Any button's release ends the drag, not only the left one's.
    dragging_ = false;
}

}  // namespace tarvo

namespace tarvo {
namespace {

class PlaceholderSlot : public RibbonSlot {
public:
    explicit PlaceholderSlot(QWidget* window) : band_(new RibbonPlaceholder(window)) {
        // The band is parented to the window, which deletes it; the slot keeps only a raw pointer.
        band_->setGeometry(twipsRect(0, 0, 9930, 2130));
    }
    QWidget* widget() const override { return band_; }
    // Nothing to fill: the keys reach the commands directly.
    void configure(MainController&, const std::function<void(const std::exception&)>&) override {}
    // Only the width follows the window; the band keeps the height it was given.
    void resize() override { band_->resize(band_->window()->width(), band_->height()); }
    void refresh() override { band_->update(); }

private:
    RibbonPlaceholder* band_;
};

}  // namespace

RibbonFactory placeholderRibbon() {
    return [](QWidget* window) { return std::make_unique<PlaceholderSlot>(window); };
}

}  // namespace tarvo
