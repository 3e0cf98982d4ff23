#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <unordered_map>

#include "surface/qt/colour.h"
#include "surface/surface.h"

namespace tarvo::surface {

// Text measured with Qt's fonts. A font that is not installed falls back to a sans-serif one.
// Point sizes are taken at 96 dots per inch, the density twips are defined at, whatever the
// screen: Qt scales the whole window for denser screens.
class QtTextMetrics : public TextMetrics {
public:
    float lineWidth(const Font& font, std::string_view line) const override;
    float lineHeight(const Font& font) const override;
};

QFont toQFont(const Font& font);

// Paints a surface and feeds it the pointer: positions in twips, 15 to a logical pixel.
// Moves arrive without a button held, and an element's tool tip shows when the pointer rests
// on it. While it lives, the surface's "process waiting events" runs Qt's event loop once.
// The surface must outlive the widget.
class SurfaceWidget : public QWidget {
public:
    explicit SurfaceWidget(Surface& surface, QWidget* parent = nullptr);
    ~SurfaceWidget() override;

    Surface& surface() const { return *surface_; }
    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    const QImage& image(const PictureRef& picture);
    // Paints the element within its box and its clip.
    void paintElement(QPainter& painter, const Element& element);
    void paintContent(QPainter& painter, const Element& element, const QRectF& box);
    void paintFocusFrame(QPainter& painter, const Rect& frame);
    void followSurfaceSize();
    void deliver(const std::function<void()>& pointerEvent);

    Surface* surface_;
    struct Cached {
        std::weak_ptr<const Picture> picture;
        QImage image;
    };
    std::unordered_map<const Picture*, Cached> images_;
    bool followingSurface_ = false;
    int resizeListener_ = 0;
};

}  // namespace tarvo::surface
