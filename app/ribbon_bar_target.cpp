#include "app/ribbon_bar_target.h"

#include <cstdint>

namespace tarvo {

void RibbonBarTarget::setTheme(int theme) {
    bar_.Theme(theme);
}

void RibbonBarTarget::attachImageList() {
    bar_.ImageList(&images_);
}

void RibbonBarTarget::setIcon(int picture) {
    bar_.Icon(std::int16_t(picture));
}

void RibbonBarTarget::setCaption(const std::string& caption) {
    bar_.Caption(caption);
}

void RibbonBarTarget::setShowCustomMenu(bool show) {
    bar_.ShowCustomMenu(show);
}

void RibbonBarTarget::addTopButton(const RibbonTopButtonItem& item) {
    bar_.AddTopButton(item.id, item.caption, std::int16_t(item.picture));
}

void RibbonBarTarget::addTab(const RibbonTabItem& item) {
    bar_.AddTab(item.id, item.caption);
}

void RibbonBarTarget::addCat(const RibbonGroupItem& item) {
    bar_.AddCat(item.id, item.tab, item.caption, item.dialogButton);
}

void RibbonBarTarget::addButton(const RibbonButtonItem& item) {
    bar_.AddButton(item.id, item.group, item.caption, std::int16_t(item.picture), item.more,
                   item.toolTip);
}

void RibbonBarTarget::refresh() {
    bar_.Refresh();
}

}  // namespace tarvo
