/*
 * Paints, with Qt, the bitmaps of a ribbon-style window in three colour themes. Each picture is an
 * Art entry that carries its theme name, numeric id, size, transparency flag, matte colour and a
 * closure that paints it. addTheme builds entries 101 to 140 from one Palette, and themeArt runs
 * it for BLACK, BLUE and SILVER. Most pictures first paint the shared vertical background profile,
 * shifted to the rows they occupy, and then draw a control on top. Wide shapes such as tabs, group
 * frames and button tiles are drawn whole and cut into pieces by piece(), and render turns any
 * entry into an image at an integer scale.
 */
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "art.h"

namespace tarvo::artwork {

namespace {

// Rows of the ribbon background (picture 101, 142 pixels high): the title band as high as the
// window buttons, then the tab row down to where the groups begin, then the body.
constexpr double kTitleEnd = 23;
constexpr double kTabRowEnd = 50;
// kTabTop is about 26.33, not a whole row, so tab pieces shift the background by a fractional row.
// kGroupTop equals kTabRowEnd, so group pieces start exactly at the first body row.
constexpr double kTabTop = 395.0 / 15.0;  // where the tab pieces stand
constexpr double kGroupTop = 50;          // where the group frames stand
// Rows of the group frame (89 high): the caption band at the bottom.
constexpr double kBandTop = 69;
// The frame spans rows 0.5 to 88.5 of its 89-row picture. Together with kBandTop this gives a
// caption band of 19 rows.
constexpr double kFrameBottom = 88;

// The brace lists in black(), blue() and silver() fill these fields by position, each with 36
// colours matched to the declaration order. Inserting or reordering a field shifts every later
// colour in all three themes.
struct Palette {
    QColor titleTop, titleBottom, titleLine;
    QColor tabRowTop, tabRowBottom, tabRowLine;
    QColor bodyTop, bodyBottom;
    QColor edge;
    QColor windowGlyph, windowGlyphLit, windowTileLit;
    QColor sphereCentre, sphereRim, sphereRing;
    QColor stripTop, stripBottom, stripBorder, stripGlyph;
    QColor tabTop, tabBorder;
    QColor hoverTop, hoverBottom, hoverBorder;
    QColor groupTop, groupBottom, groupBorder, band, bandLine, bandGlyph;
    QColor groupLitTop, groupLitBottom, groupLitBorder, bandLit;
    QColor glyph, glyphLit;
};

// QColor parses each hex string. Only the colours differ between themes, and all geometry is
// shared.
Palette black() {
    return {"#404040", "#262626", "#161616", "#515151", "#3d3d3d", "#262626", "#e6e6e6", "#cfcfcf",
            "#0e0e0e", "#d8d8d8", "#ffffff", "#5e5e5e", "#c4c4c4", "#3a3a3a", "#1c1c1c", "#575757",
            "#444444", "#1c1c1c", "#e0e0e0", "#f6f6f6", "#1e1e1e", "#2a2a2a", "#1f1f1f", "#111111",
            "#f0f0f0", "#e0e0e0", "#a9a9a9", "#585858", "#474747", "#ffffff", "#fbfbfb", "#ededed",
            "#8e8e8e", "#666666", "#3c3c3c", "#000000"};
}

Palette blue() {
    return {"#e3edf9", "#cadcf3", "#a9c3e6", "#bad2ef", "#a3c0e7", "#7fa5d8", "#dae8f8", "#c4d8f1",
            "#6f93c4", "#3a5a86", "#15386a", "#f3f8fe", "#eef6ff", "#7ea6da", "#4c78b2", "#d6e5f7",
            "#c1d6f0", "#86a9d8", "#3a5a86", "#f7fbff", "#7fa5d8", "#7d9fce", "#6489be", "#4c6f9f",
            "#eaf2fb", "#d6e5f7", "#98b7df", "#c3d9f2", "#a7c4e9", "#3e6ab8", "#f6f9fe", "#e4eefa",
            "#7fa3d4", "#d2e3f7", "#15428b", "#0a2a5c"};
}

Palette silver() {
    return {"#f2f3f5", "#dee1e6", "#c3c7ce", "#d4d8de", "#c3c8d0", "#a6acb6", "#eef0f3", "#dcdfe4",
            "#8e949d", "#4e545c", "#24282d", "#fbfbfc", "#ffffff", "#a3a9b2", "#7b828c", "#e8eaed",
            "#d8dbe0", "#a9afb8", "#4e545c", "#fcfcfd", "#a6acb6", "#b2b8c1", "#a1a8b2", "#878e98",
            "#f6f7f9", "#e5e7eb", "#b3b8c0", "#d9dce2", "#c2c7ce", "#5c626a", "#fdfdfe", "#eff1f4",
            "#a0a6af", "#e4e6ea", "#5c626a", "#24282d"};
}

// Pale yellow for lit tiles, orange for pressed ones: the same in every theme.
struct TileColours {
    QColor top, middle, bottom, border, inner;
};
// The colours run top to bottom through litTile's gradient. border is the outer stroke and inner
// is the outline inset one pixel.
const TileColours kLit{"#fffdeb", "#fff0b5", "#ffe07e", "#ddbf67", "#fffef5"};
const TileColours kPressed{"#ffe2bc", "#ffc274", "#fba040", "#c4883c", "#ffeedb"};

// Linear interpolation of all four channels, alpha included: t = 0 gives a, t = 1 gives b, and
// mix(c, white, 0.35) moves c 35% of the way to white.
QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(
        a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
        a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

// The gradient is shifted up by the same offset as the rectangle, so a given background row gets
// the same colour whichever picture it lands in.
void band(QPainter& p, double width, double from, double to, const QColor& top,
          const QColor& bottom, double offset) {
    QLinearGradient g(0, from - offset, 0, to - offset);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRectF(0, from - offset, width, to - from), g);
}

// The ribbon background's vertical profile, from background row `offset` down.
void paintBackground(QPainter& p, const Palette& c, double width, double offset) {
    // Rows above `offset` land at negative y and rows past the picture's height fall outside it,
    // so only the part of the 142-row profile that the picture covers shows.
    band(p, width, 0, kTitleEnd, c.titleTop, c.titleBottom, offset);
    // The divider lines sit on the last row of the title band (22) and of the tab row (49).
    p.fillRect(QRectF(0, kTitleEnd - 1 - offset, width, 1), c.titleLine);
    band(p, width, kTitleEnd, kTabRowEnd, c.tabRowTop, c.tabRowBottom, offset);
    p.fillRect(QRectF(0, kTabRowEnd - 1 - offset, width, 1), c.tabRowLine);
    band(p, width, kTabRowEnd, 142, c.bodyTop, c.bodyBottom, offset);
}

// Gives the same gradient colour paintBackground paints at a background row, leaving out the
// divider lines, so a shape can end in the colour beneath it. For example, row 20 mixes titleTop
// and titleBottom at 20 / 23, about 0.87.
QColor backgroundAt(const Palette& c, double row) {
    if (row < kTitleEnd) {
        return mix(c.titleTop, c.titleBottom, row / kTitleEnd);
    }
    if (row < kTabRowEnd) {
        return mix(c.tabRowTop, c.tabRowBottom, (row - kTitleEnd) / (kTabRowEnd - kTitleEnd));
    }
    return mix(c.bodyTop, c.bodyBottom, (row - kTabRowEnd) / (142 - kTabRowEnd));
}

// Draws a wide picture of which a piece is shown: the piece starts `from` pixels into it.
void piece(QPainter& p, double from, double width, double height,
           const std::function<void(QPainter&)>& whole) {
    // The save/restore pair undoes both the clip and the translation, so drawing after piece() is
    // in the picture's own coordinates again.
    p.save();
    p.setClipRect(QRectF(0, 0, width, height));
    // After the shift, column x of the piece shows column x + from of the whole picture. For
    // example, from = 30 and width = 18 shows columns 30 to 47.
    p.translate(-from, 0);
    whole(p);
    p.restore();
}

// ---- window buttons ----

enum class WindowGlyph { Minimise, Maximise, Close };

// Paints one 40 by 23 caption button over the title band rows it sits on. A lit button gets a tile
// on columns 1 to 38 whose gradient is lightened 15% at the top, with a brighter line on row 0.
// Unlit buttons get only the faint separator at column 0.
void windowButton(QPainter& p, const Palette& c, WindowGlyph glyph, bool lit) {
    paintBackground(p, c, 40, 0);
    if (lit) {
        QLinearGradient g(0, 0, 0, 22);
        g.setColorAt(0, mix(c.windowTileLit, Qt::white, 0.15));
        g.setColorAt(1, c.windowTileLit);
        p.fillRect(QRectF(1, 0, 38, 22), g);
        p.fillRect(QRectF(1, 0, 38, 1), mix(c.windowTileLit, Qt::white, 0.35));
    } else {
        // Faint separators make three flat tiles of the row of buttons.
        QColor line = c.titleLine;
        line.setAlpha(120);
        p.fillRect(QRectF(0, 3, 1, 17), line);
    }
    QColor ink = lit ? c.windowGlyphLit : c.windowGlyph;
    p.setRenderHint(QPainter::Antialiasing, true);
    switch (glyph) {
        case WindowGlyph::Minimise:
            p.fillRect(QRectF(15, 13, 10, 2), ink);
            break;
        case WindowGlyph::Maximise:
            p.setPen(QPen(ink, 1));
            p.setBrush(Qt::NoBrush);
            // The half-pixel edges put the 1-pixel antialiased pen on pixel centres so the outline
            // stays sharp. The 2-row fill at row 6 thickens its top edge.
            p.drawRect(QRectF(15.5, 6.5, 9, 8));
            p.fillRect(QRectF(15, 6, 10, 2), ink);
            break;
        case WindowGlyph::Close: {
            QPen pen(ink, 1.7);
            pen.setCapStyle(Qt::RoundCap);
            p.setPen(pen);
            p.drawLine(QPointF(16, 6.5), QPointF(24, 14.5));
            p.drawLine(QPointF(24, 6.5), QPointF(16, 14.5));
            break;
        }
    }
}

// ---- main-menu sphere ----

enum class SphereLook { Rest, Lit, Pressed };

// withBackground is false for transparent balls, which leaves the corners outside the ball clear.
// Lit and Pressed replace the palette's ball colours with fixed amber and orange ones shared by
// all themes.
void sphere(QPainter& p, const Palette& c, SphereLook look, bool withBackground) {
    if (withBackground) {
        paintBackground(p, c, 49, 0);
    }
    QColor centre = c.sphereCentre, rim = c.sphereRim, ring = c.sphereRing;
    if (look == SphereLook::Lit) {
        centre = QColor("#ffedb0");
        rim = QColor("#eba12a");
        ring = QColor("#b8730f");
    } else if (look == SphereLook::Pressed) {
        centre = QColor("#ffc98a");
        rim = QColor("#e46a12");
        ring = QColor("#a34606");
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF middle(22.5, 22.5);
    const double r = 20.5;
    // A soft shadow below, then the ball, then its gloss.
    QRadialGradient shadow(middle + QPointF(0, 1.5), r + 1.5);
    // Points inside 85% of the radius take the first stop's colour. The shadow is therefore a
    // uniform disc of alpha 70 that fades to clear over its outer rim.
    shadow.setColorAt(0.85, QColor(0, 0, 0, 70));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(middle + QPointF(0, 1.5), r + 1.5, r + 1.5);

    // The gradient's centre is 9 pixels and its focal point 14 pixels below the ball's middle. The
    // centre colour gathers at the bottom and the rim colour covers the top.
    QRadialGradient body(middle + QPointF(0, 9), r * 1.25, middle + QPointF(0, 14));
    body.setColorAt(0, centre);
    body.setColorAt(0.55, mix(centre, rim, 0.55));
    body.setColorAt(1, rim);
    p.setBrush(body);
    p.setPen(QPen(ring, 1));
    p.drawEllipse(middle, r, r);

    QLinearGradient gloss(0, middle.y() - r + 1, 0, middle.y() + 1);
    gloss.setColorAt(0, QColor(255, 255, 255, 235));
    gloss.setColorAt(1, QColor(255, 255, 255, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    // The gloss ellipse reaches 72% of the radius each side of the middle, about 29.5 pixels wide,
    // and covers the upper half of the ball.
    p.drawEllipse(QRectF(middle.x() - r * 0.72, middle.y() - r + 1.5, r * 1.44, r * 1.0));

    // A thin bright rim on the lower edge, light passing through the ball.
    QPen lower(QColor(255, 255, 255, 110), 1);
    p.setPen(lower);
    p.setBrush(Qt::NoBrush);
    // Qt measures arcs in sixteenths of a degree, counter-clockwise from three o'clock. Starting
    // at 200° with a 140° span covers 200° to 340°, the lower part of a circle inset 2 pixels.
    p.drawArc(QRectF(middle.x() - r + 2, middle.y() - r + 2, 2 * r - 4, 2 * r - 4), 200 * 16,
              140 * 16);
}

// ---- quick-access strip ----

// The strip is a rounded band in the title bar, rows 2 to 21.
constexpr double kStripTop = 2.5;
// The strip is 19 high with corner radius 9.5, half its height, so its ends are full semicircles.
constexpr double kStripBottom = 21.5;

// Draws the strip from x = from with the given width. A negative `from` pushes its left end off
// the picture, so callers choose which part shows.
void stripBody(QPainter& p, const Palette& c, double from, double width) {
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient g(0, kStripTop, 0, kStripBottom);
    g.setColorAt(0, c.stripTop);
    g.setColorAt(1, c.stripBottom);
    QPainterPath path;
    path.addRoundedRect(QRectF(from, kStripTop, width, kStripBottom - kStripTop), 9.5, 9.5);
    p.setPen(QPen(c.stripBorder, 1));
    p.setBrush(g);
    p.drawPath(path);
    // A highlight just inside the top edge.
    p.setPen(QPen(mix(c.stripTop, Qt::white, 0.35), 1));
    // The highlight stops 8 pixels short of each end so it stays inside the rounded caps.
    p.drawLine(QPointF(from + 8, kStripTop + 1), QPointF(from + width - 8, kStripTop + 1));
}

// Draws a glossy rounded tile: a gradient fill stroked in the border colour, then a second outline
// in the inner colour inset by one pixel.
void litTile(QPainter& p, const QRectF& r, const TileColours& t, double radius) {
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0, t.top);
    g.setColorAt(0.45, t.middle);
    // Stops only 0.05 apart give a near-hard step from the middle colour to a darker one,
    // splitting the tile into a light upper half and a deeper lower half.
    g.setColorAt(0.5, mix(t.middle, t.bottom, 0.6));
    g.setColorAt(1, t.bottom);
    p.setPen(QPen(t.border, 1));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    p.setPen(QPen(t.inner, 1));
    p.setBrush(Qt::NoBrush);
    // The inset outline uses radius - 1, so the callers' radii of 2 and 3 give inner radii of 1
    // and 2.
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
}

void customArrow(QPainter& p, const QColor& ink) {
    // The bar is drawn without antialiasing so it fills whole pixels, columns 5 to 9 of row 8. The
    // triangle below it, rows 11 to 14, is antialiased.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRectF(5, 8, 5, 1), ink);
    QPainterPath triangle;
    triangle.moveTo(4.5, 11);
    triangle.lineTo(10.5, 11);
    triangle.lineTo(7.5, 14);
    triangle.closeSubpath();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(triangle);
}

// ---- tabs ----

void tabShape(QPainter& p, double width, const QColor& top, const QColor& bottom,
              const QColor& border, bool glow) {
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath path;
    // The path is never closed, so the stroke draws only the sides and rounded top. The fill
    // closes it implicitly, leaving the bottom edge without a border line.
    path.moveTo(1.5, 24.5);
    path.lineTo(1.5, 4);
    path.quadTo(1.5, 0.5, 5, 0.5);
    path.lineTo(width - 5, 0.5);
    path.quadTo(width - 1.5, 0.5, width - 1.5, 4);
    path.lineTo(width - 1.5, 24.5);
    QLinearGradient g(0, 0, 0, 24);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(border, 1));
    p.setBrush(g);
    p.drawPath(path);
    // The warm gradient covers rows 13 to 24, clear at its top and strongest at the bottom edge.
    // With the glow on, the top highlight drops from alpha 160 to 50.
    if (glow) {
        QLinearGradient warm(0, 13, 0, 24);
        warm.setColorAt(0, QColor(255, 190, 80, 0));
        warm.setColorAt(0.7, QColor(255, 186, 70, 120));
        warm.setColorAt(1, QColor(255, 214, 120, 220));
        p.setPen(Qt::NoPen);
        p.setBrush(warm);
        p.drawRect(QRectF(2, 13, width - 4, 11));
    }
    // Inner highlight along the top.
    p.setPen(QPen(QColor(255, 255, 255, glow ? 50 : 160), 1));
    p.drawLine(QPointF(5, 1.5), QPointF(width - 5, 1.5));
}

constexpr double kTabWidth = 80;

// Row 0 of the piece matches background row kTabTop. The whole tab is 80 wide: pictures 127 to 129
// take columns 0–9, 30–47 and 70–79, and 130 to 132 do the same for the hover tab with a 37-wide
// middle.
void tabPiece(QPainter& p, const Palette& c, double from, double width, bool hover) {
    paintBackground(p, c, width, kTabTop);
    piece(p, from, width, 24, [&](QPainter& q) {
        if (hover) {
            tabShape(q, kTabWidth, c.hoverTop, c.hoverBottom, c.hoverBorder, true);
        } else {
            // A resting tab's gradient ends in the colour at the centre of the first body row, so
            // its bottom matches the body that starts below the tab row.
            tabShape(q, kTabWidth, c.tabTop, backgroundAt(c, kTabRowEnd + 0.5), c.tabBorder, false);
        }
    });
}

// ---- groups ----

void groupFrame(QPainter& p, const Palette& c, double width, bool lit) {
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor top = lit ? c.groupLitTop : c.groupTop;
    const QColor bottom = lit ? c.groupLitBottom : c.groupBottom;
    const QColor border = lit ? c.groupLitBorder : c.groupBorder;
    const QColor caption = lit ? c.bandLit : c.band;
    // The outer rectangle runs from 0.5 to width - 0.5 and from row 0.5 to 88.5, which puts the
    // 1-pixel border on pixel centres.
    QRectF outer(0.5, 0.5, width - 1, kFrameBottom);
    QPainterPath shape;
    shape.addRoundedRect(outer, 3, 3);
    p.save();
    // The fills are clipped to the rounded shape so the gradient and caption band follow the
    // corners. The border is stroked after restore, so the clip cannot cut its outer half.
    p.setClipPath(shape);
    QLinearGradient g(0, 0, 0, kBandTop);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, width, kBandTop), g);
    p.fillRect(QRectF(0, kBandTop, width, kFrameBottom - kBandTop + 1), caption);
    p.fillRect(QRectF(0, kBandTop, width, 1), c.bandLine);
    p.restore();
    p.setPen(QPen(border, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    // The inner edge catches the light.
    p.setPen(QPen(QColor(255, 255, 255, lit ? 200 : 120), 1));
    // Insetting by 1 and raising the bottom by 20 rows ends the highlight at row 68.5, just above
    // the band line at row 69.
    p.drawRoundedRect(outer.adjusted(1, 1, -1, -(kFrameBottom - kBandTop) - 1), 2, 2);
}

constexpr double kGroupWidth = 60;

void groupPiece(QPainter& p, const Palette& c, double from, double width, bool lit) {
    paintBackground(p, c, width, kGroupTop);
    // The frame is drawn kGroupWidth - 1 = 59 wide, with its border on column 58. The right pieces
    // take columns 55 to 59, so their last column shows only background. The background offset
    // puts row 0 at body row 50.
    piece(p, from, width, 89, [&](QPainter& q) { groupFrame(q, c, kGroupWidth - 1, lit); });
}

enum class LauncherLook { Rest, GroupLit, Pointer };

// Rest fills with the band colour and GroupLit with the lit band colour. Pointer draws a lit tile
// on the lit band and switches to a fixed dark ink, and the glyph shape is the same in all three.
void launcher(QPainter& p, const Palette& c, LauncherLook look) {
    QColor ink = c.bandGlyph;
    if (look == LauncherLook::Pointer) {
        p.fillRect(QRectF(0, 0, 15, 14), c.bandLit);
        litTile(p, QRectF(0.5, 0.5, 14, 13), kLit, 2);
        ink = QColor("#5a4a1e");
    } else {
        p.fillRect(QRectF(0, 0, 15, 14), look == LauncherLook::Rest ? c.band : c.bandLit);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    // An open square whose corner the arrow points to.
    p.fillRect(QRectF(4, 3, 7, 1), ink);
    p.fillRect(QRectF(4, 3, 1, 7), ink);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(ink, 1.3);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(QPointF(6.5, 5.5), QPointF(10.5, 9.5));
    QPainterPath head;
    head.moveTo(11.5, 10.5);
    head.lineTo(11.5, 6.5);
    head.lineTo(7.5, 10.5);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(head);
}

// ---- command buttons ----

constexpr double kButtonWidth = 40;

// The tile is 65 high from row 0.5 inside a 66-row picture, and piece() cuts it into edges and a
// middle.
void buttonTile(QPainter& p, double width, const TileColours& t) {
    litTile(p, QRectF(0.5, 0.5, width - 1, 65), t, 3);
}

// Rows of 5, 3 and 1 pixels form a small downward triangle in the top three rows of a 5 by 4
// picture.
void glyph(QPainter& p, const QColor& ink) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRectF(0, 0, 5, 1), ink);
    p.fillRect(QRectF(1, 1, 3, 1), ink);
    p.fillRect(QRectF(2, 2, 1, 1), ink);
}

Art make(const QString& theme, int id, int w, int h, bool transparent, const QColor& matte,
         std::function<void(QPainter&)> paint) {
    return Art{theme, id, w, h, transparent, matte, std::move(paint)};
}

// Adds pictures 101 to 140, one each, in id order. Each paint closure copies the palette ([c])
// because black(), blue() and silver() return temporaries that are gone when the closures run.
// Only `add` captures by reference, and it runs within this call.
void addTheme(std::vector<Art>& out, const QString& name, const Palette& c, bool transparentBall) {
    const QColor groupMatte = mix(c.groupTop, c.groupBottom, 0.5);
    auto add = [&](int id, int w, int h, bool transparent, QColor matte,
                   std::function<void(QPainter&)> paint) {
        out.push_back(make(name, id, w, h, transparent, matte, std::move(paint)));
    };
    // 101 is an 11-wide slice of plain background. 102 and 103 are 7-wide slices with the edge
    // colour on their outer column (0 or 6) and a lighter or darker line beside it.
    add(101, 11, 142, false, {}, [c](QPainter& p) { paintBackground(p, c, 11, 0); });
    add(102, 7, 142, false, {}, [c](QPainter& p) {
        paintBackground(p, c, 7, 0);
        p.fillRect(QRectF(0, 0, 1, 142), c.edge);
        p.fillRect(QRectF(1, 0, 1, 142), QColor(255, 255, 255, 40));
    });
    add(103, 7, 142, false, {}, [c](QPainter& p) {
        paintBackground(p, c, 7, 0);
        p.fillRect(QRectF(6, 0, 1, 142), c.edge);
        p.fillRect(QRectF(5, 0, 1, 142), QColor(0, 0, 0, 25));
    });
    add(104, 40, 23, false, {},
        [c](QPainter& p) { windowButton(p, c, WindowGlyph::Minimise, false); });
    add(105, 40, 23, false, {},
        [c](QPainter& p) { windowButton(p, c, WindowGlyph::Minimise, true); });
    add(106, 40, 23, false, {},
        [c](QPainter& p) { windowButton(p, c, WindowGlyph::Maximise, false); });
    add(107, 40, 23, false, {},
        [c](QPainter& p) { windowButton(p, c, WindowGlyph::Maximise, true); });
    add(108, 40, 23, false, {},
        [c](QPainter& p) { windowButton(p, c, WindowGlyph::Close, false); });
    add(109, 40, 23, false, {}, [c](QPainter& p) { windowButton(p, c, WindowGlyph::Close, true); });
    // The ball's matte is the background at row 20, inside the title band. 110 and 111 are
    // transparent and drawn without background only when transparentBall is set, while the pressed
    // ball 112 is always opaque.
    const QColor ballMatte = backgroundAt(c, 20);
    add(110, 49, 45, transparentBall, ballMatte,
        [c, transparentBall](QPainter& p) { sphere(p, c, SphereLook::Rest, !transparentBall); });
    add(111, 49, 45, transparentBall, ballMatte,
        [c, transparentBall](QPainter& p) { sphere(p, c, SphereLook::Lit, !transparentBall); });
    add(112, 49, 45, false, {}, [c](QPainter& p) { sphere(p, c, SphereLook::Pressed, true); });
    // The strip runs from -20 to 38 in an 18-wide picture, so both ends fall outside and only the
    // flat middle shows.
    add(113, 18, 26, false, {}, [c](QPainter& p) {
        paintBackground(p, c, 18, 0);
        stripBody(p, c, -20, 58);
    });
    // The strip ends at 11.5 inside a 13-wide picture, so its right-hand semicircle shows.
    add(114, 13, 26, false, {}, [c](QPainter& p) {
        paintBackground(p, c, 13, 0);
        stripBody(p, c, -30, 41.5);
    });
    add(115, 15, 26, false, {}, [c](QPainter& p) {
        paintBackground(p, c, 15, 0);
        customArrow(p, c.stripGlyph);
    });
    add(116, 15, 26, false, {}, [c](QPainter& p) {
        paintBackground(p, c, 15, 0);
        litTile(p, QRectF(0.5, kStripTop, 14, kStripBottom - kStripTop), kLit, 3);
        customArrow(p, QColor("#4a3c14"));
    });
    // Strip middle with a lit tile over columns 1.5 to 20.5, inset half a row from the strip's top
    // and bottom.
    add(117, 22, 26, false, {}, [c](QPainter& p) {
        paintBackground(p, c, 22, 0);
        stripBody(p, c, -20, 62);
        litTile(p, QRectF(1.5, kStripTop + 0.5, 19, kStripBottom - kStripTop - 1), kLit, 3);
    });
    add(118, 15, 14, false, {}, [c](QPainter& p) { launcher(p, c, LauncherLook::Rest); });
    add(119, 15, 14, false, {}, [c](QPainter& p) { launcher(p, c, LauncherLook::GroupLit); });
    add(120, 15, 14, false, {}, [c](QPainter& p) { launcher(p, c, LauncherLook::Pointer); });
    add(121, 4, 89, false, {}, [c](QPainter& p) { groupPiece(p, c, 0, 4, false); });
    add(122, 5, 89, false, {}, [c](QPainter& p) { groupPiece(p, c, 20, 5, false); });
    // The left, middle and right pieces start at columns 0, 20 and 55 of the frame.
    add(123, 5, 89, false, {}, [c](QPainter& p) { groupPiece(p, c, kGroupWidth - 5, 5, false); });
    add(124, 4, 89, false, {}, [c](QPainter& p) { groupPiece(p, c, 0, 4, true); });
    add(125, 4, 89, false, {}, [c](QPainter& p) { groupPiece(p, c, 20, 4, true); });
    add(126, 5, 89, false, {}, [c](QPainter& p) { groupPiece(p, c, kGroupWidth - 5, 5, true); });
    add(127, 10, 24, false, {}, [c](QPainter& p) { tabPiece(p, c, 0, 10, false); });
    add(128, 18, 24, false, {}, [c](QPainter& p) { tabPiece(p, c, 30, 18, false); });
    add(129, 10, 24, false, {}, [c](QPainter& p) { tabPiece(p, c, kTabWidth - 10, 10, false); });
    add(130, 10, 24, false, {}, [c](QPainter& p) { tabPiece(p, c, 0, 10, true); });
    add(131, 37, 24, false, {}, [c](QPainter& p) { tabPiece(p, c, 20, 37, true); });
    add(132, 10, 24, false, {}, [c](QPainter& p) { tabPiece(p, c, kTabWidth - 10, 10, true); });
    add(133, 5, 4, true, groupMatte, [c](QPainter& p) { glyph(p, c.glyph); });
    add(134, 5, 4, true, groupMatte, [c](QPainter& p) { glyph(p, c.glyphLit); });
    // Each transparent button edge gets a matte halfway between its tile's middle colour and the
    // group frame's mid colour.
    const QColor pressedMatte = mix(kPressed.middle, groupMatte, 0.5);
    const QColor litMatte = mix(kLit.middle, groupMatte, 0.5);
    add(135, 3, 66, true, pressedMatte, [](QPainter& p) {
        piece(p, 0, 3, 66, [](QPainter& q) { buttonTile(q, kButtonWidth, kPressed); });
    });
    // This tile is 80 wide rather than kButtonWidth, so both rounded ends lie outside columns 10
    // to 58 and only the flat middle shows. It sits on an opaque fill of the group's mid colour.
    add(136, 49, 66, false, {}, [c](QPainter& p) {
        p.fillRect(QRectF(0, 0, 49, 66), mix(c.groupTop, c.groupBottom, 0.5));
        piece(p, 10, 49, 66, [](QPainter& q) { buttonTile(q, 80, kPressed); });
    });
    // Takes the last three columns, 37 to 39, of the 40-wide tile as the right edge.
    add(137, 3, 66, true, pressedMatte, [](QPainter& p) {
        piece(p, kButtonWidth - 3, 3, 66,
              [](QPainter& q) { buttonTile(q, kButtonWidth, kPressed); });
    });
    add(138, 3, 66, true, litMatte, [](QPainter& p) {
        piece(p, 0, 3, 66, [](QPainter& q) { buttonTile(q, kButtonWidth, kLit); });
    });
    add(139, 49, 66, false, {}, [c](QPainter& p) {
        p.fillRect(QRectF(0, 0, 49, 66), mix(c.groupTop, c.groupBottom, 0.5));
        piece(p, 10, 49, 66, [](QPainter& q) { buttonTile(q, 80, kLit); });
    });
    add(140, 3, 66, true, litMatte, [](QPainter& p) {
        piece(p, kButtonWidth - 3, 3, 66, [](QPainter& q) { buttonTile(q, kButtonWidth, kLit); });
    });
}

}  // namespace

// Returns 120 entries, 40 per theme, with BLACK first. Only BLACK gets transparent rest and lit
// balls.
std::vector<Art> themeArt() {
    std::vector<Art> out;
    addTheme(out, "BLACK", black(), true);
    addTheme(out, "BLUE", blue(), false);
    addTheme(out, "SILVER", silver(), false);
    return out;
}

// The image is scale times larger and starts fully transparent. The painter is scaled so closures
// draw in unscaled picture coordinates, and scale 2 turns the 49 by 45 ball into 98 by 90.
QImage render(const Art& art, int scale) {
    QImage image(art.width * scale, art.height * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(scale, scale);
    art.paint(p);
    // end() finishes painting before the image is returned.
    p.end();
    return image;
}

}  // namespace tarvo::artwork
