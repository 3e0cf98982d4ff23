#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "art.h"

namespace tarvo::artwork {

namespace {

// Icons are mostly seen on the light ribbon body; soft edges blend into that.
const QColor kLightMatte("#e4e4e4");

QFont boldFont(double pixels) {
    QFont font("DejaVu Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(1);
    font.setPointSizeF(pixels * 0.75);
    font.setBold(true);
    return font;
}

QLinearGradient vertical(double top, double bottom, const QColor& a, const QColor& b) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

// Everything is drawn in a 32-unit square and scaled to the icon's size.
void unit(QPainter& p, double size) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(size / 32.0, size / 32.0);
}

void page(QPainter& p, const QRectF& r, double fold) {
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(QPen(QColor("#7d8794"), 1));
    p.setBrush(vertical(r.top(), r.bottom(), Qt::white, QColor("#e9eef5")));
    p.drawPath(path);
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    corner.closeSubpath();
    p.setBrush(QColor("#cfd8e3"));
    p.drawPath(corner);
}

void textLines(QPainter& p, double left, double right, double top, int count, const QColor& ink) {
    p.setPen(QPen(ink, 1.2));
    for (int i = 0; i < count; ++i) {
        double y = top + i * 3.2;
        p.drawLine(QPointF(left, y), QPointF(right - (i % 2) * 3, y));
    }
}

void star(QPainter& p, QPointF c, double r, const QColor& fill) {
    QPainterPath path;
    for (int i = 0; i < 8; ++i) {
        double a = M_PI / 4 * i - M_PI / 2;
        double rr = i % 2 == 0 ? r : r * 0.38;
        QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        i == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    path.closeSubpath();
    p.setPen(QPen(QColor("#c98a00"), 0.8));
    p.setBrush(fill);
    p.drawPath(path);
}

void iconNew(QPainter& p) {
    page(p, QRectF(6.5, 3.5, 19, 25), 6);
    textLines(p, 10, 22, 13, 4, QColor("#9fb3cc"));
    star(p, QPointF(24, 7), 6.5, QColor("#ffd84a"));
}

void iconSave(QPainter& p) {
    QPainterPath body;
    body.addRoundedRect(QRectF(4.5, 4.5, 23, 23), 2.5, 2.5);
    p.setPen(QPen(QColor("#1d4f91"), 1));
    p.setBrush(vertical(4, 28, QColor("#5d9be0"), QColor("#2c6cbf")));
    p.drawPath(body);
    p.setPen(QPen(QColor("#8a97a8"), 0.8));
    p.setBrush(vertical(5, 14, Qt::white, QColor("#e3e8ef")));
    p.drawRect(QRectF(8.5, 5, 15, 10));
    textLines(p, 10.5, 21.5, 8, 2, QColor("#9fb3cc"));
    p.setPen(QPen(QColor("#59636f"), 0.8));
    p.setBrush(vertical(18, 27, QColor("#dfe4ea"), QColor("#aab4c0")));
    p.drawRect(QRectF(9.5, 18.5, 13, 9));
    p.setBrush(QColor("#3d4651"));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(17.5, 20, 3, 6));
}

void iconOpen(QPainter& p) {
    QPainterPath back;
    back.moveTo(3.5, 26.5);
    back.lineTo(3.5, 7.5);
    back.lineTo(11, 7.5);
    back.lineTo(13.5, 10.5);
    back.lineTo(25.5, 10.5);
    back.lineTo(25.5, 26.5);
    back.closeSubpath();
    p.setPen(QPen(QColor("#b07a12"), 1));
    p.setBrush(vertical(7, 27, QColor("#f3c862"), QColor("#d99b25")));
    p.drawPath(back);
    page(p, QRectF(7.5, 5.5, 16, 17), 4);
    QPainterPath front;
    front.moveTo(3.5, 26.5);
    front.lineTo(8.5, 15.5);
    front.lineTo(30.5, 15.5);
    front.lineTo(25.5, 26.5);
    front.closeSubpath();
    p.setPen(QPen(QColor("#b07a12"), 1));
    p.setBrush(vertical(15, 27, QColor("#ffe28f"), QColor("#f2b93b")));
    p.drawPath(front);
}

void bubble(QPainter& p, const QRectF& r, bool tailLeft, const QColor& top, const QColor& bottom,
            const QColor& border) {
    QPainterPath path;
    path.addRoundedRect(r, 3.5, 3.5);
    QPainterPath tail;
    double x = tailLeft ? r.left() + 4 : r.right() - 4;
    double dx = tailLeft ? -1 : 1;
    tail.moveTo(x - 3 * dx, r.bottom() - 1);
    tail.lineTo(x + 2 * dx, r.bottom() + 5);
    tail.lineTo(x + 3 * dx, r.bottom() - 1);
    tail.closeSubpath();
    path = path.united(tail);
    p.setPen(QPen(border, 1));
    p.setBrush(vertical(r.top(), r.bottom(), top, bottom));
    p.drawPath(path);
}

void letter(QPainter& p, const QRectF& r, const QString& text, double size, const QColor& ink) {
    p.setFont(boldFont(size));
    p.setPen(ink);
    p.drawText(r, Qt::AlignCenter, text);
}

void iconTranslate(QPainter& p) {
    bubble(p, QRectF(2.5, 2.5, 18, 15), true, QColor("#6fb2f2"), QColor("#2f7fd3"),
           QColor("#1b5ea8"));
    letter(p, QRectF(2.5, 2.5, 18, 15), "A", 12, Qt::white);
    bubble(p, QRectF(12.5, 12.5, 17, 14), false, QColor("#ffc36a"), QColor("#f08a1c"),
           QColor("#b8600a"));
    p.setPen(QPen(Qt::white, 1.4));
    for (int i = 0; i < 3; ++i) {
        double y = 16.5 + i * 3.3;
        QPainterPath wave;
        wave.moveTo(16, y);
        wave.cubicTo(18, y - 1.6, 20, y + 1.6, 22, y);
        wave.cubicTo(24, y - 1.6, 25, y + 1.2, 26.5 - (i == 2 ? 3 : 0), y);
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave);
    }
}

void arrow(QPainter& p, bool upper, const QColor& top, const QColor& bottom, const QColor& border) {
    // A bent arrow across the icon: the upper one points right, the lower one left.
    QPainterPath path;
    if (upper) {
        path.moveTo(4.5, 15.5);
        path.cubicTo(4.5, 9, 9, 7.5, 14, 7.5);
        path.lineTo(20, 7.5);
        path.lineTo(20, 3);
        path.lineTo(28.5, 10.5);
        path.lineTo(20, 18);
        path.lineTo(20, 13.5);
        path.lineTo(14, 13.5);
        path.cubicTo(11, 13.5, 9.5, 14.5, 9.5, 15.5);
    } else {
        path.moveTo(27.5, 16.5);
        path.cubicTo(27.5, 23, 23, 24.5, 18, 24.5);
        path.lineTo(12, 24.5);
        path.lineTo(12, 29);
        path.lineTo(3.5, 21.5);
        path.lineTo(12, 14);
        path.lineTo(12, 18.5);
        path.lineTo(18, 18.5);
        path.cubicTo(21, 18.5, 22.5, 17.5, 22.5, 16.5);
    }
    path.closeSubpath();
    p.setPen(QPen(border, 1));
    p.setBrush(vertical(upper ? 3 : 14, upper ? 18 : 29, top, bottom));
    p.drawPath(path);
}

void iconSwap(QPainter& p) {
    arrow(p, true, QColor("#8fd86a"), QColor("#3c9b22"), QColor("#2a7416"));
    arrow(p, false, QColor("#7cbcf6"), QColor("#2a73cf"), QColor("#1b539c"));
}

void roundBadge(QPainter& p, const QColor& top, const QColor& bottom, const QColor& border) {
    QRadialGradient g(QPointF(13, 10), 20);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(border, 1));
    p.setBrush(g);
    p.drawEllipse(QRectF(2.5, 2.5, 27, 27));
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(3, 16, QColor(255, 255, 255, 150), QColor(255, 255, 255, 10)));
    p.drawEllipse(QRectF(7, 3.5, 18, 12));
}

void iconAbout(QPainter& p) {
    roundBadge(p, QColor("#7fc0ff"), QColor("#1f63c6"), QColor("#174c99"));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(14, 7, 4, 4));
    QPainterPath stem;
    stem.addRoundedRect(QRectF(14, 13, 4, 12), 1, 1);
    p.drawPath(stem);
    p.drawRect(QRectF(12, 13, 4, 2));
    p.drawRect(QRectF(12, 23, 8, 2));
}

void iconUpgrade(QPainter& p) {
    roundBadge(p, QColor("#a6ea7c"), QColor("#2f9a1c"), QColor("#22730f"));
    QPainterPath up;
    up.moveTo(16, 6.5);
    up.lineTo(24.5, 15.5);
    up.lineTo(19.5, 15.5);
    up.lineTo(19.5, 24.5);
    up.lineTo(12.5, 24.5);
    up.lineTo(12.5, 15.5);
    up.lineTo(7.5, 15.5);
    up.closeSubpath();
    p.setPen(QPen(QColor("#1f6a10"), 0.8));
    p.setBrush(vertical(6, 25, Qt::white, QColor("#e6f6dc")));
    p.drawPath(up);
}

void iconRefresh(QPainter& p) {
    // A ring that turns clockwise into its own arrow head; drawn bold to read at 16 pixels.
    // Outline first, then the fill over it, so ring and head share one outline.
    auto at = [](double degrees, double radius) {
        const double a = degrees * M_PI / 180;
        return QPointF(16 + radius * std::cos(a), 16 - radius * std::sin(a));
    };
    const QRectF circle(7.5, 7.5, 17, 17);
    QPolygonF head;
    head << at(80, 14.2) << at(80, 2.8) << at(22, 8.5);
    for (int pass = 0; pass < 2; ++pass) {
        const bool outline = pass == 0;
        const QColor colour = outline ? QColor("#1f6a10") : QColor("#4cbf2f");
        QPen pen(colour, outline ? 7.4 : 5.0);
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawArc(circle, 80 * 16, 250 * 16);
        p.setPen(outline ? QPen(colour, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                         : Qt::NoPen);
        p.setBrush(colour);
        p.drawPolygon(head);
    }
    // A lighter streak along the ring's upper half gives it some roundness.
    QPen shine(QColor(190, 245, 160, 200), 1.4);
    p.setPen(shine);
    p.setBrush(Qt::NoBrush);
    p.drawArc(circle.adjusted(-1.2, -1.2, 1.2, 1.2), 95 * 16, 110 * 16);
}

// The program's mark: two speech bubbles, one language answering the other.
void logo(QPainter& p) {
    QPainterPath tile;
    tile.addRoundedRect(QRectF(1.5, 1.5, 29, 29), 6, 6);
    p.setPen(QPen(QColor("#0f5c6e"), 1));
    p.setBrush(vertical(1, 31, QColor("#2fb3c9"), QColor("#1174a8")));
    p.drawPath(tile);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(2, 14, QColor(255, 255, 255, 110), QColor(255, 255, 255, 0)));
    p.drawRoundedRect(QRectF(3, 2.5, 26, 12), 5, 5);
    bubble(p, QRectF(4.5, 5.5, 15, 12), true, Qt::white, QColor("#e4f1f7"), QColor("#0f5c6e"));
    letter(p, QRectF(4.5, 5.5, 15, 12), "A", 10, QColor("#1174a8"));
    bubble(p, QRectF(13.5, 14.5, 14, 11), false, QColor("#ffd07a"), QColor("#f39a24"),
           QColor("#a85c08"));
    letter(p, QRectF(13.5, 14.5, 14, 11), "B", 9, Qt::white);
}

// The siger, the crown of Lampung, for the "visit" picture: a row of pointed golden blades,
// tallest in the middle, standing on a band.
void siger(QPainter& p, double cx, double base, double width, double height) {
    const int blades = 7;
    const double step = width / blades;
    QLinearGradient gold(0, base - height, 0, base);
    gold.setColorAt(0, QColor("#fff3b0"));
    gold.setColorAt(0.45, QColor("#f5c834"));
    gold.setColorAt(1, QColor("#c08a10"));
    p.setPen(QPen(QColor("#8a5f06"), std::max(0.6, width / 60)));
    p.setBrush(gold);
    // Outer blades first, so the middle ones overlap them.
    const int order[] = {0, 6, 1, 5, 2, 4, 3};
    for (int i : order) {
        const double t = (i + 0.5) / blades;
        const double x = cx - width / 2 + t * width;
        const double h = height * (0.5 + 0.5 * std::sin(M_PI * t));
        const double half = step * 0.8;
        QPainterPath blade;
        blade.moveTo(x - half, base);
        blade.cubicTo(x - half, base - h * 0.55, x - half * 0.15, base - h * 0.8, x, base - h);
        blade.cubicTo(x + half * 0.15, base - h * 0.8, x + half, base - h * 0.55, x + half, base);
        blade.closeSubpath();
        p.drawPath(blade);
    }
    const double bandHeight = height * 0.2;
    p.setBrush(vertical(base - bandHeight, base, QColor("#e7b024"), QColor("#9c6c08")));
    p.drawRoundedRect(
        QRectF(cx - width / 2 - step * 0.2, base - bandHeight, width + step * 0.4, bandHeight),
        bandHeight / 3, bandHeight / 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#fff3b0"));
    for (int i = 0; i < blades; ++i) {
        const double x = cx - width / 2 + (i + 0.5) * step;
        const double r = bandHeight * 0.22;
        p.drawEllipse(QPointF(x, base - bandHeight / 2), r, r);
    }
}

void iconVisit(QPainter& p) {
    QRadialGradient sky(QPointF(16, 12), 18);
    sky.setColorAt(0, QColor("#c9f0ff"));
    sky.setColorAt(1, QColor("#3c9ad6"));
    p.setPen(QPen(QColor("#1e6aa0"), 0.8));
    p.setBrush(sky);
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    // Green hills below the crown.
    QPainterPath hills;
    hills.moveTo(2, 21);
    hills.cubicTo(8, 17, 13, 19, 17, 21);
    hills.cubicTo(21, 18, 27, 17, 30, 20);
    hills.lineTo(30, 24);
    hills.arcTo(QRectF(1.5, 1.5, 29, 29), -20, -140);
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(17, 31, QColor("#6ccf4c"), QColor("#2a8a22")));
    p.drawPath(hills);
    siger(p, 14.5, 20, 19, 13);
    // A map pin: "come and see".
    QPainterPath pin;
    pin.moveTo(24.5, 30);
    pin.cubicTo(21, 25, 20, 23.5, 20, 21.5);
    pin.arcTo(QRectF(20, 17, 9, 9), 180, -180);
    pin.cubicTo(29, 23.5, 28, 25, 24.5, 30);
    p.setPen(QPen(QColor("#8e1010"), 0.8));
    p.setBrush(vertical(17, 30, QColor("#ff6b5a"), QColor("#c81e1e")));
    p.drawPath(pin);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(23, 20, 3, 3));
}

void iconHeart(QPainter& p) {
    QPainterPath heart;
    heart.moveTo(16, 28);
    heart.cubicTo(4, 20, 2, 13, 4, 9);
    heart.cubicTo(6, 4, 13, 3, 16, 9);
    heart.cubicTo(19, 3, 26, 4, 28, 9);
    heart.cubicTo(30, 13, 28, 20, 16, 28);
    p.setPen(QPen(QColor("#9b1020"), 1.2));
    p.setBrush(vertical(4, 28, QColor("#ff7a8a"), QColor("#d31c36")));
    p.drawPath(heart);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 140));
    p.drawEllipse(QRectF(7, 7, 6, 4));
}

// The learner's tab: history, the user's words, text size, settings and the key list. Drawn
// like the designed buttons' pictures: bold shapes with a dark outline and a top-lit gradient,
// so they read on the light body of all three themes.

void clockFace(QPainter& p, QPointF c, double r) {
    QRadialGradient face(c - QPointF(r / 3, r / 3), r * 1.6);
    face.setColorAt(0, Qt::white);
    face.setColorAt(1, QColor("#d8e4f2"));
    p.setPen(QPen(QColor("#1f4f8f"), 1.6));
    p.setBrush(face);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor("#7d8fa8"), 0.9));
    for (int i = 0; i < 12; ++i) {
        const double a = M_PI / 6 * i;
        const double inner = i % 3 == 0 ? r * 0.72 : r * 0.82;
        p.drawLine(QPointF(c.x() + inner * std::cos(a), c.y() + inner * std::sin(a)),
                   QPointF(c.x() + r * 0.9 * std::cos(a), c.y() + r * 0.9 * std::sin(a)));
    }
    QPen hand(QColor("#24364d"), 1.8);
    hand.setCapStyle(Qt::RoundCap);
    p.setPen(hand);
    p.drawLine(c, c + QPointF(0, -r * 0.6));
    p.drawLine(c, c + QPointF(-r * 0.45, r * 0.2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#c0392b"));
    p.drawEllipse(c, 1.3, 1.3);
}

void iconHistory(QPainter& p) {
    // A clock with an arrow turning back around it: what was translated before.
    const QPointF c(17, 17);
    QPen ring(QColor("#2a7416"), 5.4);
    ring.setCapStyle(Qt::FlatCap);
    p.setPen(ring);
    p.setBrush(Qt::NoBrush);
    const QRectF around(c.x() - 12.5, c.y() - 12.5, 25, 25);
    p.drawArc(around, 110 * 16, 290 * 16);
    ring.setColor(QColor("#6fcf4a"));
    ring.setWidthF(3.4);
    p.setPen(ring);
    p.drawArc(around, 112 * 16, 286 * 16);
    // The arrow head at the ring's open end, pointing back (anticlockwise).
    const double a = 110 * M_PI / 180;
    const QPointF end(c.x() + 12.5 * std::cos(a), c.y() - 12.5 * std::sin(a));
    QPolygonF head;
    head << end + QPointF(-6.5, 0.5) << end + QPointF(3.5, -5) << end + QPointF(3, 5.5);
    p.setPen(QPen(QColor("#2a7416"), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(vertical(end.y() - 5, end.y() + 5, QColor("#8fd86a"), QColor("#3c9b22")));
    p.drawPolygon(head);
    clockFace(p, c, 8.5);
}

void iconMyWords(QPainter& p) {
    // An open book with a star on it: the words the learner added.
    QPainterPath left;
    left.moveTo(16, 9);
    left.cubicTo(12, 6.5, 7, 6.5, 2.5, 8);
    left.lineTo(2.5, 26);
    left.cubicTo(7, 24.5, 12, 24.5, 16, 27);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(16, 9);
    right.cubicTo(20, 6.5, 25, 6.5, 29.5, 8);
    right.lineTo(29.5, 26);
    right.cubicTo(25, 24.5, 20, 24.5, 16, 27);
    right.closeSubpath();
    QPainterPath cover;
    cover.addRoundedRect(QRectF(1.5, 9, 29, 20.5), 2, 2);
    p.setPen(QPen(QColor("#6b1f12"), 1));
    p.setBrush(vertical(9, 30, QColor("#d1563c"), QColor("#962a17")));
    p.drawPath(cover);
    p.setPen(QPen(QColor("#7d8794"), 0.9));
    p.setBrush(vertical(7, 27, Qt::white, QColor("#e9eef5")));
    p.drawPath(left);
    p.drawPath(right);
    textLines(p, 5, 13.5, 12, 4, QColor("#9fb3cc"));
    textLines(p, 18.5, 27, 12, 2, QColor("#9fb3cc"));
    star(p, QPointF(23.5, 20), 6, QColor("#ffd84a"));
}

// A bold letter A with a round sign beside it: larger (+) or smaller (-) text.
void textSize(QPainter& p, double letterPixels, bool larger) {
    p.setFont(boldFont(letterPixels));
    QPainterPath glyph;
    glyph.addText(0, 0, p.font(), QStringLiteral("A"));
    const QRectF bounds = glyph.boundingRect();
    glyph.translate(13 - bounds.center().x(), 29.5 - bounds.bottom());
    p.setPen(QPen(QColor("#10305c"), 1));
    p.setBrush(vertical(glyph.boundingRect().top(), 29.5, QColor("#4f8fdc"), QColor("#1c4f9c")));
    p.drawPath(glyph);
    const QColor top = larger ? QColor("#8fd86a") : QColor("#ff9b7a");
    const QColor bottom = larger ? QColor("#2f9a1c") : QColor("#c8371e");
    const QColor border = larger ? QColor("#22730f") : QColor("#8e1f0c");
    QRadialGradient g(QPointF(23, 7), 9);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(border, 1));
    p.setBrush(g);
    p.drawEllipse(QRectF(18.5, 2.5, 11, 11));
    QPen sign(Qt::white, 2.2);
    sign.setCapStyle(Qt::RoundCap);
    p.setPen(sign);
    p.drawLine(QPointF(21, 8), QPointF(27, 8));
    if (larger) {
        p.drawLine(QPointF(24, 5), QPointF(24, 11));
    }
}

void iconLargerText(QPainter& p) {
    textSize(p, 30, true);
}

void iconSmallerText(QPainter& p) {
    textSize(p, 17, false);
}

void iconSettings(QPainter& p) {
    // A gear: eight teeth round a ring.
    const QPointF c(16, 16);
    QPainterPath gear;
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = 2 * M_PI * (i - 0.5) / (teeth * 4);
        const double r = (i % 4 == 0 || i % 4 == 1) ? 14 : 10.5;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        i == 0 ? gear.moveTo(pt) : gear.lineTo(pt);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, 4.2, 4.2);
    gear = gear.subtracted(hole);
    p.setPen(QPen(QColor("#3a4452"), 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(vertical(2, 30, QColor("#c9d3de"), QColor("#6d7b8c")));
    p.drawPath(gear);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 7.5, 7.5);
}

void iconKeyList(QPainter& p) {
    // A keyboard below a list: the keys and what they do.
    page(p, QRectF(8.5, 1.5, 15, 13), 3.5);
    textLines(p, 11, 20.5, 5.5, 3, QColor("#6f8fb8"));
    QPainterPath board;
    board.addRoundedRect(QRectF(1.5, 14.5, 29, 15), 2.5, 2.5);
    p.setPen(QPen(QColor("#2f3945"), 1));
    p.setBrush(vertical(14, 30, QColor("#6d7b8c"), QColor("#3d4754")));
    p.drawPath(board);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(16, 28, Qt::white, QColor("#cfd8e3")));
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 6; ++col) {
            p.drawRoundedRect(QRectF(3.5 + col * 4.3 + row * 1.2, 16.5 + row * 4.3, 3.4, 3.4), 0.8,
                              0.8);
        }
    }
    p.drawRoundedRect(QRectF(8, 25.2, 16, 2.8), 0.8, 0.8);
}

// The pictures the program carries but does not show: plain, quiet tiles.
void iconSpare(QPainter& p, int number) {
    static const char* const tints[] = {"#8aa1b8", "#9c8ab8", "#8ab8a3", "#b8a38a",
                                        "#b88a9c", "#8ab0b8", "#a8b88a", "#b8968a"};
    QColor tint(tints[number % 8]);
    p.setPen(QPen(tint.darker(150), 1));
    p.setBrush(vertical(3, 29, tint.lighter(140), tint));
    p.drawRoundedRect(QRectF(4.5, 4.5, 23, 23), 4, 4);
    letter(p, QRectF(4.5, 4.5, 23, 23), QString::number(number), 11, Qt::white);
}

Art icon(const QString& group, int id, int size, std::function<void(QPainter&)> draw,
         bool transparent = true, QColor matte = kLightMatte) {
    return Art{group, id, size, size, transparent, matte, [size, draw](QPainter& p) {
                   unit(p, size);
                   draw(p);
               }};
}

void about(QPainter& p) {
    // 235 x 235: the mark above the crown of Lampung, on a landscape of hills and sea.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(QRectF(0, 0, 235, 235), vertical(0, 235, QColor("#e3f5fc"), QColor("#6dbbe0")));
    QPainterPath hills;
    hills.moveTo(0, 178);
    hills.cubicTo(50, 160, 90, 168, 125, 182);
    hills.cubicTo(165, 166, 205, 160, 235, 172);
    hills.lineTo(235, 235);
    hills.lineTo(0, 235);
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(160, 235, QColor("#86d65e"), QColor("#2f8a2a")));
    p.drawPath(hills);
    QPainterPath sea;
    sea.moveTo(0, 214);
    sea.cubicTo(60, 206, 140, 222, 235, 210);
    sea.lineTo(235, 235);
    sea.lineTo(0, 235);
    sea.closeSubpath();
    p.setBrush(vertical(206, 235, QColor("#52b8ea"), QColor("#1b6fb0")));
    p.drawPath(sea);
    p.save();
    p.translate(117.5 - 40, 14);
    p.scale(2.5, 2.5);
    logo(p);
    p.restore();
    p.setFont(boldFont(18));
    p.setPen(QColor("#0f4f6a"));
    p.drawText(QRectF(0, 98, 235, 26), Qt::AlignCenter, "Tarvo Translator");
    p.setFont(boldFont(11));
    p.setPen(QColor("#2c6f8c"));
    p.drawText(QRectF(0, 122, 235, 16), Qt::AlignCenter, "Indonesia \u2194 Lampung");
    siger(p, 117.5, 192, 96, 46);
}

}  // namespace

Art programIcon(int size) {
    return icon("DESKTOP", 0, size, logo);
}

std::vector<Art> iconArt() {
    std::vector<Art> out;
    const QString list = "IMAGELIST";
    for (int n = 1; n <= 24; ++n) {
        int size = n == 8 ? 24 : n == 10 ? 16 : n == 17 ? 48 : 32;
        std::function<void(QPainter&)> draw;
        switch (n) {
            case 1:
                draw = iconNew;
                break;
            case 2:
                draw = iconSave;
                break;
            case 3:
                draw = iconOpen;
                break;
            case 4:
                draw = iconTranslate;
                break;
            case 5:
                draw = iconSwap;
                break;
            case 6:
                draw = iconAbout;
                break;
            case 8:
                draw = logo;
                break;
            case 10:
                draw = iconRefresh;
                break;
            case 17:
                draw = iconVisit;
                break;
            case 18:
                draw = iconUpgrade;
                break;
            case 19:
                draw = iconHistory;
                break;
            case 20:
                draw = iconMyWords;
                break;
            case 21:
                draw = iconLargerText;
                break;
            case 22:
                draw = iconSmallerText;
                break;
            case 23:
                draw = iconSettings;
                break;
            case 24:
                draw = iconKeyList;
                break;
            default:
                draw = [n](QPainter& p) { iconSpare(p, n); };
        }
        out.push_back(icon(list, n, size, draw));
    }
    // Window icons: 1 the program (48 and 16), 2 the donation window (16).
    out.push_back(icon("ICON", 1, 48, logo));
    out.push_back(icon("ICON", 2, 16, logo));
    out.push_back(icon("ICON", 3, 16, iconHeart));
    out.push_back(Art{"ABOUT", 1, 235, 235, false, {}, about});
    return out;
}

}  // namespace tarvo::artwork
