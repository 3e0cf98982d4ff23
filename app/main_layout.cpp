#include "app/main_layout.h"

namespace tarvo {
namespace {

void setSize(float& size, float value) {
    if (value >= 0) {
        size = value;
    }
}

}  // namespace

MainLayout layoutMainWindow(const MainLayout& current, const MainWindowMetrics& window) {
    MainLayout l = current;
    setSize(l.pictureWidth, window.innerWidth - 250);
    setSize(l.pictureHeight,
            window.innerHeight - (window.ribbonHeight + window.statusHeight + 250));
    setSize(l.sourceHeight, l.pictureHeight - 650);
    setSize(l.sourceWidth, (l.pictureWidth - window.pictureBorder) / 2 - 200);
    setSize(l.targetHeight, l.pictureHeight - 650);
    setSize(l.targetWidth, (l.pictureWidth - window.pictureBorder) / 2 - 200);
    l.targetLeft = l.sourceWidth + 250;
    l.captionLeft = l.targetLeft;
    return l;
}

}  // namespace tarvo
