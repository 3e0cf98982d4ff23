#include "surface/qt/surface_widget.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <cmath>

#include "messages/messages.h"
#include "surface/error_text.h"
#include "widgets/qt_text.h"

namespace tarvo::surface {

namespace {

int buttonNumber(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

int buttonMask(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

QRectF pixels(float left, float top, float width, float height) {
    return QRectF(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
                  height / kTwipsPerPixel);
}

}  // namespace

QFont toQFont(const Font& font) {
    QFont result(qtFromUtf8(font.name));
    result.setStyleHint(QFont::SansSerif);
    if (!QFontInfo(result).exactMatch()) {
        // Keep the look close without the named font: the system's sans-serif face.
        result = QFont(QStringLiteral("DejaVu Sans"));
        result.setStyleHint(QFont::SansSerif);
    }
    result.setPixelSize(std::max(1, int(std::lround(font.size * 96.0f / 72.0f))));
    result.setBold(font.bold);
    return result;
}

float QtTextMetrics::lineWidth(const Font& font, std::string_view line) const {
    QFontMetricsF metrics(toQFont(font));
    return float(std::ceil(metrics.horizontalAdvance(qtFromUtf8(line)))) * kTwipsPerPixel;
}

float QtTextMetrics::lineHeight(const Font& font) const {
    QFontMetricsF metrics(toQFont(font));
    return float(std::ceil(metrics.height())) * kTwipsPerPixel;
}

SurfaceWidget::SurfaceWidget(Surface& surface, QWidget* parent)
    : QWidget(parent), surface_(&surface) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_->setChangeListener([this] { update(); });
    resizeListener_ = surface_->addResizeListener([this] { followSurfaceSize(); });
    surface_->setEventPump([] { QCoreApplication::processEvents(); });
    followSurfaceSize();
}

SurfaceWidget::~SurfaceWidget() {
    surface_->setChangeListener(nullptr);
    surface_->setEventPump(nullptr);
    surface_->removeResizeListener(resizeListener_);
}

QSize SurfaceWidget::sizeHint() const {
    return QSize(int(std::lround(surface_->width() / kTwipsPerPixel)),
                 int(std::lround(surface_->height() / kTwipsPerPixel)));
}

void SurfaceWidget::followSurfaceSize() {
    // The surface sized itself (a ribbon sets its own height); the widget follows, and its
    // resize event must not push the rounded size back.
    followingSurface_ = true;
    updateGeometry();
    resize(sizeHint());
    followingSurface_ = false;
    update();
}

void SurfaceWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!followingSurface_ && size() != sizeHint()) {
        surface_->setSize(float(width()) * kTwipsPerPixel, float(height()) * kTwipsPerPixel);
    }
}

const QImage& SurfaceWidget::image(const PictureRef& picture) {
    auto it = images_.find(picture.get());
    if (it != images_.end() && it->second.picture.lock() == picture) {
        return it->second.image;
    }
    // Drop images of pictures that are gone before adding one.
    for (auto i = images_.begin(); i != images_.end();) {
        i = i->second.picture.expired() ? images_.erase(i) : std::next(i);
    }
    QImage image(reinterpret_cast<const uchar*>(picture->pixels().data()), picture->width(),
                 picture->height(), picture->width() * 4, QImage::Format_ARGB32);
    Cached& cached = images_[picture.get()];
    cached.picture = picture;
    cached.image = image.copy();  // own the pixels
    return cached.image;
}

void SurfaceWidget::paintElement(QPainter& painter, const Element& element) {
    const QRectF box = pixels(element.left(), element.top(), element.width(), element.height());
    QRectF shown = box;
    if (const std::optional<Rect>& clip = element.clip()) {
        shown = box.intersected(pixels(clip->left, clip->top, clip->width, clip->height));
        if (shown.isEmpty()) {
            return;
        }
    }
    painter.save();
    painter.setClipRect(shown);
    paintContent(painter, element, box);
    painter.restore();
}

void SurfaceWidget::paintContent(QPainter& painter, const Element& element, const QRectF& box) {
    if (element.kind() == ElementKind::Picture) {
        const PictureRef& picture = element.picture();
        if (!picture) {
            return;
        }
        // Above 100 % the detailed version carries the extra pixels; scaled down from twice the
        // density it stays sharp, where the plain one would be blown up and blurred.
        PictureRef source = picture;
        if (painter.device()->devicePixelRatioF() > 1.0 && picture->detail()) {
            source = picture->detail();
        }
        const QImage& img = image(source);
        if (element.stretch()) {
            painter.drawImage(box, img);
        } else {
            painter.drawImage(QRectF(box.topLeft(), QSizeF(picture->width(), picture->height())),
                              img);
        }
        return;
    }
    if (!element.transparent()) {
        painter.fillRect(box, toQColor(element.backColor(), palette()));
    }
    if (element.caption().empty()) {
        return;
    }
    const QFont font = toQFont(element.font());
    const float lineHeight = surface_->metrics().lineHeight(element.font()) / kTwipsPerPixel;
    painter.setFont(font);
    painter.setPen(toQColor(element.foreColor(), palette()));
    int flags = Qt::TextSingleLine | Qt::AlignTop;
    switch (element.alignment()) {
        case Alignment::Left:
            flags |= Qt::AlignLeft;
            break;
        case Alignment::Right:
            flags |= Qt::AlignRight;
            break;
        case Alignment::Center:
            flags |= Qt::AlignHCenter;
            break;
    }
    float y = float(box.top());
    for (std::string_view line : captionLines(element.caption())) {
        painter.drawText(QRectF(box.left(), y, box.width(), lineHeight), flags, qtFromUtf8(line));
        y += lineHeight;
    }
}

void SurfaceWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(rect(), toQColor(surface_->backColor(), palette()));
    if (surface_->picture()) {
        painter.drawImage(QPointF(0, 0), image(surface_->picture()));
    }
    for (const Element* element : surface_->stacking()) {
        if (element->visible()) {
            paintElement(painter, *element);
        }
    }
    if (const std::optional<Rect>& focus = surface_->focusFrame()) {
        paintFocusFrame(painter, *focus);
    }
}

void SurfaceWidget::paintFocusFrame(QPainter& painter, const Rect& frame) {
    // Dark dashes over a light line: the frame shows on the charcoal title band, the dark tab
    // row and the light body alike.
    const QRectF box =
        pixels(frame.left, frame.top, frame.width, frame.height).adjusted(1, 1, -1, -1);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255), 1.5));
    painter.drawRect(box);
    QPen dashes(QColor(0, 0, 0), 1.5, Qt::DashLine);
    dashes.setDashPattern({2, 2});
    painter.setPen(dashes);
    painter.drawRect(box);
    painter.restore();
}

bool SurfaceWidget::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const float x = float(help->pos().x()) * kTwipsPerPixel;
        const float y = float(help->pos().y()) * kTwipsPerPixel;
        const Element* element = surface_->elementAt(x, y);
        if (element != nullptr && !element->toolTip().empty()) {
            const QRect area =
                pixels(element->left(), element->top(), element->width(), element->height())
                    .toAlignedRect();
            QToolTip::showText(help->globalPos(), qtFromUtf8(element->toolTip()), this, area);
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void SurfaceWidget::deliver(const std::function<void()>& pointerEvent) {
    // Qt's event dispatch must not be unwound by an exception: a handler that fails (a
    // ribbon event the host could not carry out) is reported and the window goes on.
    try {
        pointerEvent();
    } catch (const std::exception& error) {
        // Shown without a nested event loop, so the failed event is over before the user reads.
        const std::string told =
            messageText(Message::commandNotRun, Audience::window, {{"reason", errorText(error)}});
        auto* box = new QMessageBox(QMessageBox::Warning, window()->windowTitle(), qtFromUtf8(told),
                                    QMessageBox::Ok, window());
        box->setTextFormat(Qt::PlainText);  // the reason may name a file
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }
}

void SurfaceWidget::mousePressEvent(QMouseEvent* event) {
    const float x = float(event->position().x()) * kTwipsPerPixel;
    const float y = float(event->position().y()) * kTwipsPerPixel;
    const int button = buttonNumber(event->button());
    deliver([&] { surface_->pointerPress(x, y, button); });
}

void SurfaceWidget::mouseMoveEvent(QMouseEvent* event) {
    const float x = float(event->position().x()) * kTwipsPerPixel;
    const float y = float(event->position().y()) * kTwipsPerPixel;
    const auto buttons = buttonMask(event->buttons());
    deliver([&] { surface_->pointerMove(x, y, buttons); });
}

void SurfaceWidget::mouseReleaseEvent(QMouseEvent* event) {
    const float x = float(event->position().x()) * kTwipsPerPixel;
    const float y = float(event->position().y()) * kTwipsPerPixel;
    const int button = buttonNumber(event->button());
    deliver([&] { surface_->pointerRelease(x, y, button); });
}

void SurfaceWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    const float x = float(event->position().x()) * kTwipsPerPixel;
    const float y = float(event->position().y()) * kTwipsPerPixel;
    const int button = buttonNumber(event->button());
    deliver([&] { surface_->pointerDoubleClick(x, y, button); });
}

void SurfaceWidget::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    deliver([&] { surface_->pointerLeave(); });
}

}  // namespace tarvo::surface
