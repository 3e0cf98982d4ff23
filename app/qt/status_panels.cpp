#include "app/qt/status_panels.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <algorithm>
#include <cmath>

#include "surface/twips.h"
#include "widgets/window_kit.h"

namespace tarvo {
namespace {

constexpr float kDesignedWidths[] = {5292, 882, 3528, 2540};
constexpr float kDesignedBarWidth = 9930;
constexpr int kGap = 2;

}  // namespace

using surface::twipsToPixels;

StatusPanels::StatusPanels(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StatusBar1"));
    setFont(designedFont(QStringLiteral("Verdana"), 8.25));
    const char* texts[] = {"Indonesia - Lampung", "O", "Counter", "CAPS"};
    const char* toolTips[] = {"Bahasa Indonesia - Bahasa Lampung", "Dialek O", "", ""};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(QString::fromLatin1(texts[i]), this);
        label->setObjectName(QStringLiteral("panel%1").arg(i + 1));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setIndent(3);
        label->setToolTip(QString::fromLatin1(toolTips[i]));
        panels_[std::size_t(i)] = label;
    }
    panels_[3]->setAlignment(Qt::AlignCenter);
    // Dimmed, not gone: the panel still says what it is for while caps lock is off.
    QPalette dim = panels_[3]->palette();
    dim.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    panels_[3]->setPalette(dim);
    showCapsLock(false);
    hint_ = new QLabel(this);
    hint_->setObjectName(QStringLiteral("directionHint"));
    hint_->setTextFormat(Qt::RichText);
    // F6 is the hint's key; as a Tab stop it would come between the two text areas.
    hint_->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    hint_->hide();
    connect(hint_, &QLabel::linkActivated, this, [this] {
        if (onHintClicked) {
            onHintClicked();
        }
    });
    layOut();
}

void StatusPanels::showHint(const QString& text, const QString& toolTip) {
    hintText_ = text;
    hint_->setToolTip(toolTip);
    placeHint();
}

void StatusPanels::placeHint() {
    QLabel* direction = panels_[0];
    const int inset = direction->frameWidth() + direction->indent() + 8;
    const int used = direction->fontMetrics().horizontalAdvance(direction->text());
    const QRect inside = direction->geometry().adjusted(inset + used, 2, -inset / 2, -2);
    const QString shown =
        hint_->fontMetrics().elidedText(hintText_, Qt::ElideRight, std::max(0, inside.width()));
    // Only a hint that still says something: an ellipsis alone would be a stray mark.
    const bool visible = !hintText_.isEmpty() && !direction->isHidden() && shown.size() > 4;
    hint_->setText(QStringLiteral("<a href=\"swap\">") + shown.toHtmlEscaped() +
                   QStringLiteral("</a>"));
    hint_->setGeometry(inside);
    hint_->setVisible(visible);
    hint_->raise();
}

void StatusPanels::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

void StatusPanels::layOut() {
    int widths[4];
    for (int i = 0; i < 4; ++i) {
        widths[i] = twipsToPixels(kDesignedWidths[i]);
    }
    // What the panels may fill: the bar less the gaps between them.
    int room = std::max(0, width() - 3 * kGap);
    widths[3] = std::min(widths[3], room);
    room -= widths[3];
    // The counter gives up its width first, then the direction, then the dialect. A bar as wide
    // as designed keeps the designed widths whatever the fonts (the counter takes what is left);
    // a narrower one keeps first what the panels' texts need, and only narrower still gives up
    // more, so the smallest window still shows every panel.
    const int needed[3] = {neededWidth(0), neededWidth(1), neededWidth(2)};
    const bool belowDesign = width() < twipsToPixels(kDesignedBarWidth);
    for (bool keepText : {belowDesign, false}) {
        for (int i : {2, 0, 1}) {
            if (widths[0] + widths[1] + widths[2] <= room) {
                break;
            }
            const int others = widths[0] + widths[1] + widths[2] - widths[i];
            const int floor = keepText ? std::min(needed[i], widths[i]) : 0;
            widths[i] = std::clamp(room - others, floor, widths[i]);
        }
    }
    const int height = twipsToPixels(375) - 3;
    int left = 0;
    for (int i = 0; i < 3; ++i) {
        panels_[std::size_t(i)]->setGeometry(left, 2, widths[i], height);
        panels_[std::size_t(i)]->setVisible(widths[i] > 0);
        left += widths[i] + kGap;
    }
    // In a wide bar the panels stand side by side as designed, the rest of the bar left empty.
    panels_[3]->setGeometry(std::max(0, std::min(left, width() - widths[3])), 2, widths[3], height);
    placeHint();
}

int StatusPanels::neededWidth(int i) const {
    // The widest text each panel shows: both directions; the counter's three digits while
    // typing. The designed size leaves the counter just that.
    static const char* const texts[4][2] = {{"Indonesia - Lampung", "Lampung - Indonesia"},
                                            {"O", "O"},
                                            {"Counter", "Count : 254"},
                                            {"CAPS", "CAPS"}};
    const QLabel* label = panels_[std::size_t(i)];
    const QFontMetricsF metrics(label->font());
    qreal text = metrics.horizontalAdvance(label->text());
    for (const char* shown : texts[i]) {
        text = std::max(text, metrics.horizontalAdvance(QString::fromLatin1(shown)));
    }
    // The indent stands on both sides of the text, inside the panel's frame.
    return int(std::ceil(text)) + 2 * (label->indent() + label->frameWidth()) + 2;
}

int StatusPanels::narrowestWidth() const {
    int width = 3 * kGap;
    for (int i = 0; i < 4; ++i) {
        width += i == 3 ? twipsToPixels(kDesignedWidths[3]) : neededWidth(i);
    }
    // The smallest window keeps room for an opened document thousands of characters over the
    // limit ("Count : -9999"); the counter is the first panel to take what the bar has over.
    const QFontMetricsF metrics(panels_[2]->font());
    width += int(std::ceil(metrics.horizontalAdvance(QStringLiteral("-999")) -
                           metrics.horizontalAdvance(QStringLiteral("254"))));
    return width;
}

void StatusPanels::showCapsLock(bool on) {
    capsOn_ = on;
    panels_[3]->setEnabled(on);
}

}  // namespace tarvo
