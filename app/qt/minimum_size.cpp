#include "app/qt/minimum_size.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "app/main_layout.h"
#include "app/qt/ribbon_slot.h"
#include "app/qt/status_panels.h"
#include "surface/twips.h"

namespace tarvo {

using surface::pixelsToTwips;

namespace {

// The height of an area that shows that many whole lines. The metrics are fractional: at a
// display scale above 100 % a line is often not a whole number of logical pixels, and the
// whole-pixel metrics round it down, which cut the last line.
qreal areaHeightFor(const QPlainTextEdit& text, int lines) {
    const QFontMetricsF metrics(text.font());
    const qreal line = std::max(metrics.lineSpacing(), metrics.height());
    return lines * line + 2 * text.document()->documentMargin() + 2 * text.frameWidth();
}

}  // namespace

QSize mainWindowMinimum(const RibbonSlot& ribbon, const QFrame& panel, const StatusPanels& status,
                        const QPlainTextEdit& source, const QPlainTextEdit& target) {
    const qreal area = std::max(areaHeightFor(source, kMinimumVisibleLines),
                                areaHeightFor(target, kMinimumVisibleLines));
    MainWindowNeeds needs;
    needs.ribbonWidth = ribbon.neededWidth();
    needs.ribbonHeight = pixelsToTwips(ribbon.widget()->height());
    needs.statusHeight = kStatusBarHeight;
    needs.statusWidth = pixelsToTwips(status.narrowestWidth());
    needs.pictureBorder = pixelsToTwips(2 * panel.frameWidth());
    // One pixel more than the lines need: the areas' heights are rounded to whole pixels.
    needs.textHeight = pixelsToTwips(int(std::ceil(area)) + 1);
    const WindowSize size = minimumMainWindow(needs);
    // Whole pixels, rounded up: a pixel short would bring the overlap back.
    return QSize(int(std::ceil(size.width / surface::kTwipsPerPixel)),
                 int(std::ceil(size.height / surface::kTwipsPerPixel)));
}

}  // namespace tarvo
