/*
 * Draws line icons designed on a 48-unit grid and scaled into a caller's box, and lays out a glyph
 * followed by text as one centred group. drawGlyph saves the painter, maps the grid onto the
 * largest square centred in the box, builds one stroked path for the chosen glyph, then draws it
 * and restores the painter. A few glyphs also paint clipped parts directly before that path. The
 * file-local helpers add arcs, page outlines and a cloud in grid units. drawCaption measures the
 * text, places the glyph box before it and passes the text on to drawLabel.
 */
#include "glyphs.h"

#include "kit.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace imagegen {

namespace {

// Arc with an open arrow head at its end; angles in degrees, Qt convention.
void arcArrow(QPainterPath &path, QPointF c, qreal r, qreal startDeg, qreal spanDeg, qreal head)
{
    // The arc's bounding square is centred on c. arcMoveTo moves the current point to the arc's
    // start, so arcTo does not join the arc to whatever the path held before.
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    path.arcMoveTo(box, startDeg);
    path.arcTo(box, startDeg, spanDeg);
    // The end angle in radians. Qt counts angles counter-clockwise with y pointing down, so the
    // tip's y subtracts the sine. For example, an end angle of 90 degrees puts the tip straight
    // above c.
    const qreal a = (startDeg + spanDeg) * std::numbers::pi / 180;
    const QPointF tip(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
    const qreal dir = spanDeg > 0 ? 1 : -1;
    // The derivative of (cos a, -sin a) with respect to a. dir flips it for negative (clockwise)
    // spans, so it always points the way the arc was travelling when it reached the tip.
    const QPointF along(-std::sin(a) * dir, -std::cos(a) * dir);  // travel direction at the tip
    // across is along turned by 90 degrees. Each barb starts head units back from the tip and 0.8
    // × head to one side.
    const QPointF across(-along.y(), along.x());
    path.moveTo(tip - along * head + across * head * 0.8);
    path.lineTo(tip);
    path.lineTo(tip - along * head - across * head * 0.8);
}

// The closed subpath cuts the top-right corner diagonally from (r - fold, t) to (r, t + fold). The
// second, open subpath draws the fold's inner edges. Both show because the result is stroked, not
// filled.
QPainterPath sheetOutline(qreal l, qreal t, qreal r, qreal b, qreal fold)
{
    QPainterPath path;
    path.moveTo(l, t);
    path.lineTo(r - fold, t);
    path.lineTo(r, t + fold);
    path.lineTo(r, b);
    path.lineTo(l, b);
    path.closeSubpath();
    path.moveTo(r - fold, t);
    path.lineTo(r - fold, t + fold);
    path.lineTo(r, t + fold);
    return path;
}

// Three circles plus a rectangle under them, merged into one outline so that the overlaps leave no
// inner strokes. The cloud's flat bottom lies at y 35 in grid units.
QPainterPath cloudOutline()
{
    QPainterPath a, b, c, base;
    a.addEllipse(QPointF(15, 27), 8, 8);
    b.addEllipse(QPointF(25, 20), 11, 11);
    c.addEllipse(QPointF(35, 27), 8, 8);
    base.addRect(QRectF(15, 24, 20, 11));
    return a.united(b).united(c).united(base).simplified();
}

}  // namespace

void drawGlyph(QPainter &p, Glyph g, const QRectF &box, const QColor &c, qreal strokePx)
{
    if (g == Glyph::None)
        return;
    p.save();
    // s maps the 48-unit grid onto the shorter side, and the translation centres it. For example,
    // a 24x32 box at the origin gives s = 0.5 and a translation of (0, 4).
    const qreal s = std::min(box.width(), box.height()) / 48.0;
    p.translate(box.center().x() - 24 * s, box.center().y() - 24 * s);
    p.scale(s, s);
    // strokePx is meant in device pixels, so it is divided by s to cancel p.scale. For example, 2
    // px at s = 0.5 becomes a 4-unit pen.
    const qreal w = strokePx / s;
    QPen pen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    switch (g) {
    case Glyph::None: break;
    case Glyph::Home:
        path.moveTo(5, 24);
        path.lineTo(24, 7);
        path.lineTo(43, 24);
        path.moveTo(11, 19);
        path.lineTo(11, 41);
        path.lineTo(37, 41);
        path.lineTo(37, 19);
        path.moveTo(20, 41);
        path.lineTo(20, 30);
        path.lineTo(28, 30);
        path.lineTo(28, 41);
        path.moveTo(32, 12);
        path.lineTo(32, 8);
        path.lineTo(36, 8);
        path.lineTo(36, 15.5);
        break;
    case Glyph::Books: {
        const QRectF books[] = {{6, 32, 36, 9}, {10, 21, 31, 9}, {7, 10, 30, 9}};
        for (const QRectF &b : books) {
            path.addRoundedRect(b, 2, 2);
            path.moveTo(b.left() + 6, b.top());
            path.lineTo(b.left() + 6, b.bottom());
        }
        break;
    }
    case Glyph::Scroll:
        path.addRoundedRect(QRectF(7, 6, 34, 7), 3.5, 3.5);
        path.addRoundedRect(QRectF(7, 35, 34, 7), 3.5, 3.5);
        path.moveTo(11, 13);
        path.lineTo(11, 35);
        path.moveTo(37, 13);
        path.lineTo(37, 35);
        path.moveTo(17, 19.5);
        path.lineTo(31, 19.5);
        path.moveTo(17, 24.5);
        path.lineTo(31, 24.5);
        path.moveTo(17, 29.5);
        path.lineTo(26, 29.5);
        break;
    case Glyph::Star:
        // Ten vertices 36 degrees apart, starting straight up at -90 degrees. They alternate
        // between the outer radius 19 and the inner radius 7.8 around (24, 26). The first vertex
        // starts the path and the rest are joined to it by lines.
        for (int i = 0; i < 10; ++i) {
            const qreal a = (-90 + i * 36) * std::numbers::pi / 180;
            const qreal r = i % 2 ? 7.8 : 19;
            const QPointF pt(24 + r * std::cos(a), 26 + r * std::sin(a));
            i ? path.lineTo(pt) : path.moveTo(pt);
        }
        path.closeSubpath();
        break;
    case Glyph::Monitor:
        path.addRoundedRect(QRectF(5, 8, 38, 26), 3, 3);
        path.moveTo(24, 34);
        path.lineTo(24, 40);
        path.moveTo(15, 41);
        path.lineTo(33, 41);
        path.moveTo(16, 21);
        path.lineTo(21.5, 26.5);
        path.lineTo(32, 16);
        break;
    case Glyph::Magnifier:
        path.addEllipse(QPointF(21, 21), 13, 13);
        path.moveTo(30.5, 30.5);
        path.lineTo(41, 41);
        path.moveTo(14, 17.5);
        path.arcTo(QRectF(13, 13, 16, 16), 180, -60);
        break;
    case Glyph::WrongSheet: {
        const QPointF badge(34, 35);
        const qreal br = 8.5;
        QPainterPath cut;
        // The cut-out disc is one pen width larger than the badge. Clipping it out of a rectangle
        // that covers the whole grid leaves a gap between the sheet's strokes and the badge
        // circle. The inner save/restore keeps that clip away from the badge path drawn at the
        // end.
        cut.addEllipse(badge, br + w, br + w);
        QPainterPath all;
        all.addRect(QRectF(-10, -10, 70, 70));
        p.save();
        p.setClipPath(all.subtracted(cut));
        QPainterPath sheet = sheetOutline(8, 5, 36, 43, 8);
        sheet.moveTo(14, 17);
        sheet.lineTo(28, 17);
        sheet.moveTo(14, 23);
        sheet.lineTo(30, 23);
        sheet.moveTo(14, 29);
        sheet.lineTo(23, 29);
        p.drawPath(sheet);
        p.restore();
        path.addEllipse(badge, br, br);
        path.moveTo(badge + QPointF(-3.5, -3.5));
        path.lineTo(badge + QPointF(3.5, 3.5));
        path.moveTo(badge + QPointF(3.5, -3.5));
        path.lineTo(badge + QPointF(-3.5, 3.5));
        break;
    }
    case Glyph::Update:
        // Two clockwise 130-degree arcs starting 180 degrees apart, each ending in an arrow head,
        // around an upward arrow in the middle.
        arcArrow(path, {24, 24}, 18, 200, -130, 5.5);
        arcArrow(path, {24, 24}, 18, 20, -130, 5.5);
        path.moveTo(24, 16);
        path.lineTo(24, 32);
        path.moveTo(18, 22);
        path.lineTo(24, 16);
        path.lineTo(30, 22);
        break;
    case Glyph::Globe:
        // Outer circle, a narrow meridian ellipse, the equator and two shorter lines of latitude.
        path.addEllipse(QPointF(24, 24), 17, 17);
        path.addEllipse(QPointF(24, 24), 7.5, 17);
        path.moveTo(7, 24);
        path.lineTo(41, 24);
        path.moveTo(10.5, 14.5);
        path.lineTo(37.5, 14.5);
        path.moveTo(10.5, 33.5);
        path.lineTo(37.5, 33.5);
        break;
    case Glyph::Notebook:
        path.addRoundedRect(QRectF(11, 5, 28, 38), 3, 3);
        for (qreal y : {12.0, 20.0, 28.0, 36.0}) {
            path.moveTo(7, y);
            path.lineTo(14, y);
        }
        path.moveTo(20, 15);
        path.lineTo(32, 15);
        path.moveTo(20, 22);
        path.lineTo(32, 22);
        path.moveTo(20, 29);
        path.lineTo(28, 29);
        break;
    case Glyph::Backup:
    case Glyph::Restore: {
        p.save();
        QPainterPath all, gap;
        all.addRect(QRectF(-10, -10, 70, 70));
        // Clips out a strip 4.4 pen widths wide, centred on x = 24, from y 28 downwards. This
        // opens the cloud's bottom edge where the arrow shaft from y 26 to 44 crosses it. The head
        // sits at the top for Backup and at the bottom for Restore.
        gap.addRect(QRectF(24 - 2.2 * w, 28, 4.4 * w, 20));
        p.setClipPath(all.subtracted(gap));
        p.drawPath(cloudOutline());
        p.restore();
        path.moveTo(24, 26);
        path.lineTo(24, 44);
        if (g == Glyph::Backup) {
            path.moveTo(18.5, 31.5);
            path.lineTo(24, 26);
            path.lineTo(29.5, 31.5);
        } else {
            path.moveTo(18.5, 38.5);
            path.lineTo(24, 44);
            path.lineTo(29.5, 38.5);
        }
        break;
    }
    case Glyph::Chart:
        // Axes, three bars and a rising trend line.
        path.moveTo(7, 6);
        path.lineTo(7, 41);
        path.lineTo(42, 41);
        path.addRect(QRectF(13, 28, 6, 13));
        path.addRect(QRectF(23, 21, 6, 20));
        path.addRect(QRectF(33, 14, 6, 27));
        path.moveTo(12, 20);
        path.lineTo(22, 13);
        path.lineTo(30, 15);
        path.lineTo(40, 6);
        break;
    case Glyph::Back:  // the arrow, pointing left
        // Back reuses Arrow mirrored: x becomes 48 - x, so the head at x 37 lands at 11. The
        // mirroring lasts until the final restore.
        p.translate(48, 0);
        p.scale(-1, 1);
        [[fallthrough]];
    case Glyph::Arrow:
        path.moveTo(10, 24);
        path.lineTo(37, 24);
        path.moveTo(27, 14);
        path.lineTo(37, 24);
        path.lineTo(27, 34);
        break;
    case Glyph::Calculator:
        path.addRoundedRect(QRectF(10, 5, 28, 38), 4, 4);
        path.addRoundedRect(QRectF(15, 10, 18, 8), 1.5, 1.5);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                const QPointF key(17 + col * 7, 25 + row * 6.5);
                path.moveTo(key);
                path.lineTo(key + QPointF(0.01, 0));
            }
        break;
    case Glyph::Pen:
        path.moveTo(12, 36);
        path.lineTo(31, 11);
        path.lineTo(37, 16);
        path.lineTo(18, 41);
        path.lineTo(11, 43);
        path.closeSubpath();
        path.moveTo(27, 16);
        path.lineTo(33, 21);
        path.moveTo(24, 43);
        path.lineTo(40, 43);
        break;
    }
    // Holds every stroke of the glyph, apart from the clipped parts already painted for
    // WrongSheet, Backup and Restore.
    p.drawPath(path);
    p.restore();
}

void drawCaption(QPainter &p, const QRectF &r, const QString &s, const QFont &f, const QColor &c, Glyph g,
                 qreal glyphSize, int shadowAlpha)
{
    // The gap is 0.45 glyph sizes, and the whole group is centred. For example, glyphSize 20 and a
    // text 100 wide give a gap of 9 and a group 129 wide, which starts 64.5 left of the centre.
    const qreal gap = g == Glyph::None ? 0 : glyphSize * 0.45;
    const qreal textWidth = QFontMetricsF(f).horizontalAdvance(s);
    const qreal groupWidth = (g == Glyph::None ? 0 : glyphSize + gap) + textWidth;
    qreal x = r.center().x() - groupWidth / 2;
    if (g != Glyph::None) {
        const QRectF box(x, r.center().y() - glyphSize / 2, glyphSize, glyphSize);
        // The shadow is the same glyph one pixel lower in translucent black, drawn first. The
        // stroke is a twelfth of the glyph size, so 20 gives about 1.67 px.
        if (shadowAlpha > 0)
            drawGlyph(p, g, box.translated(0, 1), colour::black(shadowAlpha), glyphSize / 12);
        drawGlyph(p, g, box, c, glyphSize / 12);
        x += glyphSize + gap;
    }
    // The box starts where the glyph and gap end. It is left-aligned and 2 px wider than the
    // measured advance.
    drawLabel(p, QRectF(x, r.top(), textWidth + 2, r.height()), s, f, c, Qt::AlignLeft | Qt::AlignVCenter, shadowAlpha);
}

}  // namespace imagegen
