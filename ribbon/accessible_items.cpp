#include "ribbon/accessible_items.h"

#include <algorithm>

namespace tarvo::ribbon {
namespace {

using surface::ControlArray;
using surface::Element;
using Role = AccessibleItem::Role;

// Captions break lines with CR LF; a spoken name reads them as one line.
std::string oneLine(std::string text) {
    std::string out;
    for (char c : text) {
        if (c == '\r') {
            continue;
        }
        out += c == '\n' ? ' ' : c;
    }
    return out;
}

AccessibleItem itemOver(const Element& target, Role role, std::string name,
                        std::string description) {
    AccessibleItem item;
    item.role = role;
    item.name = oneLine(std::move(name));
    item.description = std::move(description);
    item.left = target.left();
    item.top = target.top();
    item.width = target.width();
    item.height = target.height();
    return item;
}

bool shown(const Element* element) {
    return element != nullptr && element->visible() && element->width() > 0 &&
           element->height() > 0;
}

bool focusIs(const RibbonBar& bar, KeyboardFocus::Kind kind, int index) {
    const std::optional<KeyboardFocus>& focus = bar.keyboardFocus();
    return focus && focus->kind == kind && focus->index == index;
}

}  // namespace

std::vector<AccessibleItem> accessibleItems(const RibbonBar& bar) {
    const RibbonControls& c = bar.controls();
    const RibbonTables& t = bar.tables();
    std::vector<AccessibleItem> items;
    if (shown(c.ButtonRibbon)) {
        items.push_back(itemOver(*c.ButtonRibbon, Role::mainMenu, "Menu utama", "Tombol menu"));
    }
    for (int i : c.TBMouse->indices()) {
        const Element& mouse = (*c.TBMouse)[i];
        if (shown(&mouse) && i < kTopSlots) {
            items.push_back(itemOver(mouse, Role::quickAccess, t.TopCaptions[std::size_t(i)],
                                     "Tombol akses cepat"));
        }
    }
    if (shown(c.RibbonTopCustom)) {
        items.push_back(
            itemOver(*c.RibbonTopCustom, Role::customMenu, "Sesuaikan akses cepat", "Tombol menu"));
    }
    const struct {
        Element* resting;
        const char* name;
    } windowButtons[] = {
        {c.Minoff, "Minimalkan"}, {c.Maxoff, "Maksimalkan atau pulihkan"}, {c.Endoff, "Tutup"}};
    for (const auto& button : windowButtons) {
        if (shown(button.resting)) {
            items.push_back(
                itemOver(*button.resting, Role::windowButton, button.name, "Tombol jendela"));
        }
    }
    for (int i : c.TabMouse->indices()) {
        const Element& mouse = (*c.TabMouse)[i];
        if (!shown(&mouse) || !c.Tab_caption->exists(i)) {
            continue;
        }
        const Element& caption = (*c.Tab_caption)[i];
        AccessibleItem item = itemOver(mouse, Role::tab, caption.caption(), "Tab");
        item.selected = i < kTabSlots && t.TabIDs[std::size_t(i)] == t.ActiveTab;
        item.focused = focusIs(bar, KeyboardFocus::Kind::Tab, i);
        items.push_back(std::move(item));
    }
    // Buttons and launchers group by group, left to right as they are drawn.
    std::vector<AccessibleItem> commands;
    for (int j : c.ButMouse->indices()) {
        const Element& mouse = (*c.ButMouse)[j];
        if (!shown(&mouse) || !c.Button_Caption->exists(j)) {
            continue;
        }
        AccessibleItem item =
            itemOver(mouse, Role::button, (*c.Button_Caption)[j].caption(), mouse.toolTip());
        item.focused = focusIs(bar, KeyboardFocus::Kind::Button, j);
        commands.push_back(std::move(item));
    }
    for (int k : c.CatMouse->indices()) {
        const Element& group = (*c.CatMouse)[k];
        if (!shown(&group) || !c.Cat_Dlg->exists(k) || !shown(&(*c.Cat_Dlg)[k])) {
            continue;
        }
        // The launcher lights once the pointer has crossed its group, and clicks when lit.
        const Element& launcher = (*c.Cat_Dlg)[k];
        AccessibleItem item =
            itemOver(launcher, Role::groupLauncher, "Pengaturan " + (*c.Cat_Caption)[k].caption(),
                     "Tombol kelompok " + oneLine((*c.Cat_Caption)[k].caption()));
        item.approach.push_back({group.left() + 20, group.top() + group.height() - 20});
        commands.push_back(std::move(item));
    }
    std::stable_sort(
        commands.begin(), commands.end(),
        [](const AccessibleItem& a, const AccessibleItem& b) { return a.left < b.left; });
    items.insert(items.end(), commands.begin(), commands.end());
    return items;
}

void pressItem(RibbonBar& bar, const AccessibleItem& item) {
    surface::Surface& surface = bar.surface();
    for (const AccessibleItem::Point& point : item.approach) {
        surface.pointerMove(point.x, point.y, 0);
    }
    const float x = item.left + item.width / 2;
    const float y = item.top + item.height / 2;
    surface.pointerMove(x, y, 0);
    surface.pointerPress(x, y, 1);
    surface.pointerRelease(x, y, 1);
}

}  // namespace tarvo::ribbon
