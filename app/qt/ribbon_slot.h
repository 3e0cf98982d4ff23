#pragma once

#include <QWidget>
#include <exception>
#include <functional>
#include <memory>

namespace tarvo {

class MainController;

// What stands across the top of the main window. The window sees the ribbon only through this,
// so tests can give it a ribbon whose pictures are damaged.
class RibbonSlot {
public:
    virtual ~RibbonSlot() = default;
    virtual QWidget* widget() const = 0;
    // The window's load: fills the ribbon in `theme` (0 black, 1 blue, 2 silver) and routes its
    // events to the controller; a step that fails is reported through `onError` and the rest
    // still runs.
    virtual void configure(MainController& controller,
                           const std::function<void(const std::exception& error)>& onError,
                           int theme) = 0;
    // Shows the ribbon in another theme (0 black, 1 blue, 2 silver), as when the desktop's
    // palette turns dark while the window is open.
    virtual void showTheme(int theme) = 0;
    // The ribbon lays itself out again for the window's new width.
    virtual void resize() = 0;
    // Builds the ribbon again from the items it holds.
    virtual void refresh() = 0;
    // The narrowest window on which the ribbon shows whole, in twips.
    virtual float neededWidth() const = 0;
    // Where the keyboard goes when it leaves the ribbon and no widget of the window had it
    // before (Alt or F10 pressed while nothing had the focus).
    virtual void setKeyboardHome(QWidget* home) = 0;
};

using RibbonFactory = std::function<std::unique_ptr<RibbonSlot>(QWidget* window)>;

}  // namespace tarvo
