#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace tarvo {

// The main window's ribbon, as it is filled once at load. Plain data, so the configuration can be
// checked without a ribbon and applied to any ribbon that offers the operations below.
struct RibbonTopButtonItem {
    std::string id;
    std::string caption;
    int picture = 0;
};

struct RibbonTabItem {
    std::string id;
    std::string caption;
};

struct RibbonGroupItem {
    std::string id;
    std::string tab;
    std::string caption;
    bool dialogButton = true;
};

struct RibbonButtonItem {
    std::string id;
    std::string group;
    std::string caption;  // CR LF breaks a caption onto two lines
    int picture = 0;      // index into the window's image list, from 1
    bool more = false;
    std::string toolTip;
};

struct RibbonSetup {
    int theme = 0;
    int icon = 0;
    std::string caption;
    bool showCustomMenu = false;
    std::vector<RibbonTopButtonItem> topButtons;
    std::vector<RibbonTabItem> tabs;
    std::vector<RibbonGroupItem> groups;
    std::vector<RibbonButtonItem> buttons;
};

const RibbonSetup& mainRibbonSetup();

// The operations of the ribbon that the set-up uses, in the words of the ribbon's interface.
class RibbonTarget {
public:
    virtual ~RibbonTarget() = default;
    virtual void setTheme(int theme) = 0;
    virtual void attachImageList() = 0;  // the window's image list
    virtual void setIcon(int picture) = 0;
    virtual void setCaption(const std::string& caption) = 0;
    virtual void setShowCustomMenu(bool show) = 0;
    virtual void addTopButton(const RibbonTopButtonItem& item) = 0;
    virtual void addTab(const RibbonTabItem& item) = 0;
    virtual void addCat(const RibbonGroupItem& item) = 0;
    virtual void addButton(const RibbonButtonItem& item) = 0;
    virtual void refresh() = 0;
};

// Applies the set-up in its fixed order: theme, image list, icon, caption, custom menu,
// quick-access buttons, tabs, groups, buttons, refresh. A step that throws (a theme whose pictures
// are damaged, say) is reported through `onError` and the next step runs, so the window still opens
// with what did load.
void configureRibbon(RibbonTarget& ribbon, const RibbonSetup& setup,
                     const std::function<void(const std::exception& error)>& onError);

}  // namespace tarvo
