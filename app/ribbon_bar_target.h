#pragma once

#include "app/ribbon_setup.h"
#include "ribbon/ribbon_bar.h"
#include "surface/image_list.h"

namespace tarvo {

// The set-up's operations done on a ribbon bar, with the window's image list: the main window
// and the ribbon demo fill their bars through this one adapter, from the one table.
class RibbonBarTarget : public RibbonTarget {
public:
    RibbonBarTarget(ribbon::RibbonBar& bar, const surface::ImageList& images)
        : bar_(bar), images_(images) {}

    void setTheme(int theme) override;
    void attachImageList() override;
    void setIcon(int picture) override;
    void setCaption(const std::string& caption) override;
    void setShowCustomMenu(bool show) override;
    void addTopButton(const RibbonTopButtonItem& item) override;
    void addTab(const RibbonTabItem& item) override;
    void addCat(const RibbonGroupItem& item) override;
    void addButton(const RibbonButtonItem& item) override;
    void refresh() override;

private:
    ribbon::RibbonBar& bar_;
    const surface::ImageList& images_;
};

}  // namespace tarvo
