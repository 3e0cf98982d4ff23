#include <cmath>
#include <limits>

#include "ribbon/guarded.h"
#include "ribbon/pieces.h"
#include "ribbon/ribbon_bar.h"
#include "surface/error.h"

namespace tarvo::ribbon {

using WindowState = RibbonHost::WindowState;

void RibbonBar::selectTab(int i) {
    RibbonControls& c = controls_;
    for (int j = 0; j <= c.TabMouse->ubound(); ++j) {
        setPieces({c.Tab_center_over, c.Tab_left_over, c.Tab_right_over}, j, false);
        setPieces({c.Tab_center, c.Tab_left, c.Tab_right}, j, false);
        (*c.Tab_caption)[j].setForeColor(tabForeColor_.value_or(0));
    }
    (*c.Tab_caption)[i].setForeColor(activeTabForeColor_.value_or(0));
    setPieces({c.Tab_center, c.Tab_left, c.Tab_right}, i, true);
    // Copied before the rebuild: a tab clicked while the rebuild lets waiting events run must
    // not change what this click reports.
    const std::string id = tables_.TabIDs.at(std::size_t(i));
    const std::string caption = tables_.TabCaptions.at(std::size_t(i));
    tables_.ActiveTab = id;
    BuildCats();
    if (events_.TabClick) {
        events_.TabClick(id, caption);
    }
}

void RibbonBar::highlightGroup(int i) {
    RibbonControls& c = controls_;
    for (int j = 0; j <= c.CatMouse->ubound(); ++j) {
        setPieces({c.Cat_Center_on, c.Cat_Left_on, c.Cat_Right_on}, j, false);
    }
    setPieces({c.Cat_Center_on, c.Cat_Left_on, c.Cat_Right_on}, i, true);
}

void RibbonBar::minimise() {
    requireHost().setWindowState(WindowState::Minimized);
    controls_.Minon->hide();
}

void RibbonBar::maximiseOrRestore() {
    RibbonHost& host = requireHost();
    host.setWindowState(host.windowState() == WindowState::Maximized ? WindowState::Normal
                                                                     : WindowState::Maximized);
    controls_.Maxon->hide();
    FrameLayout();
}

void RibbonBar::closeHost() {
    controls_.Endon->hide();
    // The host takes the ribbon with it: nothing may touch this object afterwards.
    requireHost().Unload();
}

void RibbonBar::barraPress(const surface::PointerEvent& event) {
    const float y = std::nearbyint(event.y);
    if (!(y >= std::numeric_limits<std::int16_t>::min() &&
          y <= std::numeric_limits<std::int16_t>::max())) {
        throw NumberedError(error_number::kOverflow, "Overflow");
    }
    if (host_ != nullptr && host_->startSystemMove()) {
        tables_.Dragging = false;
        return;
    }
    tables_.DragX = event.x;
    tables_.DragY = std::int16_t(y);
    tables_.Dragging = true;
}

void RibbonBar::barraMove(const surface::PointerEvent& event) {
    // Every step goes on past a failure, a move the window refuses included.
    guarded([&] {
        if (tables_.Dragging) {
            RibbonHost& host = requireHost();
            // A maximised window stays put: a window manager would restore it for the move and
            // keep the maximised size, pushing its buttons off the screen.
            if (host.windowState() == WindowState::Maximized) {
                return;
            }
            const float left = host.Left() - (tables_.DragX - event.x);
            const float top = host.Top() - (float(tables_.DragY) - event.y);
            host.Move(left, top);
        }
    });
    relight({}, true);
}

}  // namespace tarvo::ribbon
