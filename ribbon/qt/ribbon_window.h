#pragma once

#include <QWidget>

#include "ribbon/qt/qt_ribbon_host.h"
#include "ribbon/ribbon_bar.h"
#include "surface/qt/surface_widget.h"

namespace tarvo::ribbon {

// A borderless top-level window whose top edge is a ribbon. The ribbon acts on this window
// (minimise, maximise or restore, move by its title bar, close) and is laid out again at the
// window's width whenever the window changes size. The ribbon must outlive the window.
class RibbonWindow : public QWidget {
public:
    explicit RibbonWindow(RibbonBar& bar, QWidget* parent = nullptr);
    ~RibbonWindow() override;

    RibbonBar& bar() const { return *bar_; }
    surface::SurfaceWidget* ribbonWidget() const { return ribbon_; }
    // A widget that fills the window below the ribbon; the window takes it over.
    void setContent(QWidget* content);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeContent();

    RibbonBar* bar_;
    QtRibbonHost host_;
    surface::SurfaceWidget* ribbon_;
    QWidget* content_ = nullptr;
};

}  // namespace tarvo::ribbon
