#pragma once

#include <QPoint>
#include <QWidget>

#include "app/qt/ribbon_slot.h"

class QToolButton;

namespace tarvo {

// The top of the main window until the ribbon stands there: the window's caption on a silver
// band, a list of the keys that reach each command, and dragging to move the frameless window.
class RibbonPlaceholder : public QWidget {
public:
    explicit RibbonPlaceholder(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QToolButton* minimise_ = nullptr;
    QToolButton* close_ = nullptr;
    bool dragging_ = false;
    QPoint grab_;
};

}  // namespace tarvo
