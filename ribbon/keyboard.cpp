#include <algorithm>

#include "ribbon/pieces.h"
#include "ribbon/ribbon_bar.h"

namespace tarvo::ribbon {

using surface::ControlArray;
using surface::Element;
using Kind = KeyboardFocus::Kind;
using Action = KeyOutcome::Action;

namespace {

bool shown(const ControlArray& array, int index) {
    return array.exists(index) && array[index].visible() && array[index].width() > 0;
}

// The shown elements of `array` from `first` on, left to right.
std::vector<int> leftToRight(const ControlArray& array, int first) {
    std::vector<int> found;
    for (int i : array.indices()) {
        if (i >= first && shown(array, i)) {
            found.push_back(i);
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [&array](int a, int b) { return array[a].left() < array[b].left(); });
    return found;
}

// The neighbour of `current` in `order`, `step` places on, round at either end.
int neighbour(const std::vector<int>& order, int current, int step) {
    const auto at = std::find(order.begin(), order.end(), current);
    const int n = int(order.size());
    const int place = at == order.end() ? 0 : int(at - order.begin());
    return order[std::size_t(((place + step) % n + n) % n)];
}

}  // namespace

std::vector<int> RibbonBar::tabsOnShow() const {
    std::vector<int> tabs = leftToRight(*controls_.TabMouse, 0);
    std::erase_if(tabs, [this](int i) { return i >= tables_.TabCount; });
    return tabs;
}

std::vector<int> RibbonBar::buttonsOnShow() const {
    // Element 0 is only the template from which the buttons are made.
    return leftToRight(*controls_.ButMouse, 1);
}

bool RibbonBar::onShow(const KeyboardFocus& focus) const {
    const std::vector<int> items = focus.kind == Kind::Tab ? tabsOnShow() : buttonsOnShow();
    return std::find(items.begin(), items.end(), focus.index) != items.end() &&
           idOf(focus.kind, focus.index) == focus.id;
}

std::string RibbonBar::idOf(KeyboardFocus::Kind kind, int index) const {
    return kind == Kind::Tab ? tables_.TabIDs[std::size_t(index)]
                             : (*controls_.ButMouse)[index].tag();
}

void RibbonBar::moveKeyboardFocus(KeyboardFocus::Kind kind, int index) {
    const RibbonControls& c = controls_;
    const KeyboardFocus focus{kind, index, idOf(kind, index)};
    keyboardFocus_ = focus;
    if (focus.kind == Kind::Tab) {
        // The current tab takes no lit look; the frame alone marks it.
        relight({{LitSet::Tabs, [&] { tabRule(focus.index); }}});
        surface_.setFocusFrame((*c.TabMouse)[focus.index].box());
    } else {
        relight({{LitSet::Buttons, [&] { buttonRule(focus.index); }}});
        surface_.setFocusFrame((*c.ButMouse)[focus.index].box());
    }
    if (keyboardFocusListener_) {
        keyboardFocusListener_();
    }
}

void RibbonBar::focusTabs() {
    const std::vector<int> tabs = tabsOnShow();
    if (tabs.empty()) {
        return;
    }
    int current = tabs.front();
    for (int i : tabs) {
        if (tables_.TabIDs[std::size_t(i)] == tables_.ActiveTab) {
            current = i;
            break;
        }
    }
    moveKeyboardFocus(Kind::Tab, current);
}

void RibbonBar::dropKeyboardFocus() {
    if (!keyboardFocus_) {
        return;
    }
    keyboardFocus_.reset();
    surface_.setFocusFrame(std::nullopt);
    relight({});
    if (keyboardFocusListener_) {
        keyboardFocusListener_();
    }
}

KeyOutcome RibbonBar::keyDown(RibbonKey key) {
    if (!keyboardFocus_) {
        return {};
    }
    if (key == RibbonKey::Escape) {
        return {Action::Leave, {}};
    }
    // A rebuild since the last key (the quick-access refresh, say) may have taken the item away.
    if (!onShow(*keyboardFocus_)) {
        focusTabs();
        if (!keyboardFocus_ || !onShow(*keyboardFocus_)) {
            return {Action::Leave, {}};
        }
    }
    const KeyboardFocus focus = *keyboardFocus_;
    const std::vector<int> tabs = tabsOnShow();
    const std::vector<int> buttons = buttonsOnShow();
    auto toButton = [&](int index) {
        moveKeyboardFocus(Kind::Button, index);
        return KeyOutcome{Action::Moved, {}};
    };
    auto toTab = [&](int index) {
        // As with a click, a tab reached shows its groups.
        if (tables_.TabIDs[std::size_t(index)] != tables_.ActiveTab) {
            selectTab(index);
        }
        moveKeyboardFocus(Kind::Tab, index);
        return KeyOutcome{Action::Moved, {}};
    };
    auto currentTab = [&] {
        for (int i : tabs) {
            if (tables_.TabIDs[std::size_t(i)] == tables_.ActiveTab) {
                return i;
            }
        }
        return tabs.front();
    };

    if (focus.kind == Kind::Tab) {
        switch (key) {
            case RibbonKey::Left:
                return toTab(neighbour(tabs, focus.index, -1));
            case RibbonKey::Right:
                return toTab(neighbour(tabs, focus.index, 1));
            case RibbonKey::Home:
                return toTab(tabs.front());
            case RibbonKey::End:
                return toTab(tabs.back());
            case RibbonKey::Down:
            case RibbonKey::Tab:
            case RibbonKey::Enter:
            case RibbonKey::Space:
                if (buttons.empty()) {
                    return {Action::Moved, {}};
                }
                return toButton(buttons.front());
            case RibbonKey::BackTab:
                if (buttons.empty()) {
                    return {Action::Moved, {}};
                }
                return toButton(buttons.back());
            case RibbonKey::Up:
                return {Action::Moved, {}};
            case RibbonKey::Escape:
                break;
        }
        return {};
    }

    switch (key) {
        case RibbonKey::Left:
            return toButton(neighbour(buttons, focus.index, -1));
        case RibbonKey::Right:
            return toButton(neighbour(buttons, focus.index, 1));
        case RibbonKey::Home:
            return toButton(buttons.front());
        case RibbonKey::End:
            return toButton(buttons.back());
        case RibbonKey::Up:
            return toTab(currentTab());
        case RibbonKey::Down:
            return {Action::Moved, {}};
        case RibbonKey::Tab:
            // The tab and its buttons in one round.
            return focus.index == buttons.back() ? toTab(currentTab())
                                                 : toButton(neighbour(buttons, focus.index, 1));
        case RibbonKey::BackTab:
            return focus.index == buttons.front() ? toTab(currentTab())
                                                  : toButton(neighbour(buttons, focus.index, -1));
        case RibbonKey::Enter:
        case RibbonKey::Space:
            return {Action::Press, focus};
        case RibbonKey::Escape:
            break;
    }
    return {};
}

void RibbonBar::press(const KeyboardFocus& item) {
    const RibbonControls& c = controls_;
    if (!onShow(item)) {
        return;
    }
    if (item.kind == Kind::Tab) {
        selectTab(item.index);
        return;
    }
    // Copied first: the command may rebuild the ribbon.
    const std::string id = (*c.ButMouse)[item.index].tag();
    const std::string caption = (*c.Button_Caption)[item.index].caption();
    if (events_.ButtonClick) {
        events_.ButtonClick(id, caption);
    }
}

}  // namespace tarvo::ribbon
