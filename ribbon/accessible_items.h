#pragma once

#include <string>
#include <vector>

#include "ribbon/ribbon_bar.h"

namespace tarvo::ribbon {

// What assistive technology sees of the ribbon: its visible pieces that do something when
// clicked, named as a sighted user reads them. The ribbon is painted, so nothing else tells a
// screen reader that these pictures are buttons.
struct AccessibleItem {
    enum class Role { mainMenu, quickAccess, customMenu, windowButton, tab, groupLauncher, button };
    Role role = Role::button;
    std::string name;         // the caption, or what the picture means
    std::string description;  // the tool tip, or what kind of item this is
    bool selected = false;    // the tab that is shown
    bool focused = false;     // where the ribbon's keyboard focus stands
    // Where a click lands, in twips from the ribbon's top left.
    float left = 0, top = 0, width = 0, height = 0;
    // The points the pointer passes on its way: some pictures catch a click only once the
    // pointer has lit them, as they do for a mouse.
    struct Point {
        float x = 0, y = 0;
    };
    std::vector<Point> approach;
};

// The visible items, in reading order: main menu, quick access, window buttons, tabs, then each
// group's buttons and launcher.
std::vector<AccessibleItem> accessibleItems(const RibbonBar& bar);

// Presses the item as a mouse would: moves over it, presses and releases at its centre, so the
// ribbon raises exactly the event a click raises.
void pressItem(RibbonBar& bar, const AccessibleItem& item);

}  // namespace tarvo::ribbon
