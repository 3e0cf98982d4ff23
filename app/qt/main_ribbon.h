#pragma once

#include <QPointer>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>

#include "app/qt/ribbon_slot.h"
#include "app/ribbon_setup.h"
#include "ribbon/qt/qt_ribbon_host.h"
#include "ribbon/qt/ribbon_keyboard.h"
#include "ribbon/ribbon_bar.h"
#include "surface/image_list.h"
#include "surface/qt/surface_widget.h"

namespace tarvo {

class MainController;

// The ribbon across the top of the main window: the control, the window it acts on, the image
// list it takes its pictures from, and the widget that shows it.
class MainRibbon : public RibbonSlot {
public:
    MainRibbon(QWidget* window, ribbon::ResourceReader resources);
    ~MainRibbon() override;

    ribbon::RibbonBar& bar() { return *bar_; }

    // RibbonSlot.
    QWidget* widget() const override { return widget_; }
    void configure(MainController& controller,
                   const std::function<void(const std::exception& error)>& onError,
                   int theme) override;
    void showTheme(int theme) override { bar_->Theme(theme); }
    void resize() override;
    void refresh() override { bar_->Refresh(); }
    float neededWidth() const override { return bar_->neededWidth(); }
    void setKeyboardHome(QWidget* home) override;

private:
    surface::QtTextMetrics metrics_;
    surface::ImageList images_;
    ribbon::QtRibbonHost host_;
    std::unique_ptr<ribbon::RibbonBar> bar_;
    // The window owns the widget, but it must go before the control whose surface it paints.
    QPointer<surface::SurfaceWidget> widget_;
    // Alt and F10; the widget owns it.
    ribbon::RibbonKeyboard* keyboard_ = nullptr;
};

// The ribbon control with the program's own pictures, or with `resources` in their place.
RibbonFactory ribbonBar(ribbon::ResourceReader resources = {});

}  // namespace tarvo
