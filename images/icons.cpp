/*
 * Draws two sets of small icons. drawKindIcon builds a shape, either a rounded triangle for
 * warnings or a circle for the other kinds, sized from the box width. It fills the shape with a
 * light-to-dark gradient, adds a shadow from 48 px and a sheen from 24 px, and then paints each
 * kind's white mark. drawTreeIcon paints one of the tree icons at fixed pixel coordinates from r's
 * top-left corner, without scaling.
 */
#include "icons.h"

#include "kit.h"

#include <QPainterPath>
#include <QPainterPathStroker>

namespace imagegen {

void drawKindIcon(QPainter &p, const QRectF &r, Kind k)
{
    // Only the width is read. at() scales both axes by u, the area's width, so in a non-square box
    // the marks follow the width.
    const qreal s = r.width();
    const bool large = s >= 48;
    // For example, a 48 px box gives an area 40 px square that leaves room for the shadow below.
    // Small boxes are inset by half a pixel so the outline stays inside.
    const QRectF area = large ? r.adjusted(4, 3, -4, -5) : r.adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal u = area.width();
    auto at = [&](qreal x, qreal y) { return QPointF(area.left() + x * u, area.top() + y * u); };

    QColor light, dark;
    QPainterPath shape;
    if (k == Kind::Warning) {
        light = QColor(0xFF, 0xC6, 0x3C);
        dark = colour::amber;
        // Rounded triangle: fill plus a thick round-joined outline of the same brush.
        QPainterPath tri;
        // j pulls each vertex inwards. Stroking the triangle 2j·u wide with round joins and
        // uniting the stroke with the triangle grows it back out with rounded corners. For
        // example, u = 40 gives a stroke 5.6 wide.
        const qreal j = 0.07;
        tri.moveTo(at(0.5, 0.06 + j));
        tri.lineTo(at(0.96 - j, 0.90 - j / 2));
        tri.lineTo(at(0.04 + j, 0.90 - j / 2));
        tri.closeSubpath();
        QPainterPathStroker stroker;
        stroker.setWidth(2 * j * u);
        stroker.setJoinStyle(Qt::RoundJoin);
        shape = tri.united(stroker.createStroke(tri)).simplified();
    } else {
        light = k == Kind::Error ? QColor(0xF2, 0x6D, 0x63) : QColor(0x3F, 0xB6, 0xF5);
        dark = k == Kind::Error ? QColor(0xC6, 0x2E, 0x26) : colour::deep;
        shape.addEllipse(area.adjusted(u * 0.02, u * 0.02, -u * 0.02, -u * 0.02));
    }
    if (large)
        drawSoftShadow(p, shape, 2, colour::black(70), {0, 2});
    // The outline is a darker shade of the lower colour: 1 px wide from 24 px up and 0.8 px below
    // that.
    p.setPen(QPen(dark.darker(115), s >= 24 ? 1.0 : 0.8));
    p.setBrush(vertical(area, {{0, light}, {1, dark}}));
    p.drawPath(shape);
    if (s >= 24) {
        const QRectF upper =
            k == Kind::Warning ? QRectF(at(0.32, 0.2), at(0.68, 0.5)) : QRectF(at(0.14, 0.06), at(0.86, 0.52));
        QPainterPath sheen;
        sheen.addEllipse(upper);
        // An ellipse in the upper part, intersected with the shape so it stays inside, fading from
        // white alpha 110 to transparent.
        p.fillPath(sheen.intersected(shape), vertical(upper, {{0, colour::white(110)}, {1, colour::white(0)}}));
    }

    const QColor mark = Qt::white;
    // Marks are relatively thicker below 24 px. For example, u = 16 gives a stroke of 2.4.
    const qreal stroke = u * (s >= 24 ? 0.12 : 0.15);
    p.setBrush(mark);
    p.setPen(Qt::NoPen);
    switch (k) {
    case Kind::Info:
        p.drawEllipse(at(0.5, 0.28), stroke * 0.62, stroke * 0.62);
        // The bar is centred on x by shifting it half a stroke left. It starts at 42 % of the
        // height and is 0.34 u long, below the dot.
        p.drawRoundedRect(QRectF(at(0.5, 0.42) - QPointF(stroke / 2, 0), QSizeF(stroke, u * 0.34)), stroke / 2,
                          stroke / 2);
        break;
    case Kind::Warning:
        p.drawRoundedRect(QRectF(at(0.5, 0.33) - QPointF(stroke / 2, 0), QSizeF(stroke, u * 0.30)), stroke / 2,
                          stroke / 2);
        p.drawEllipse(at(0.5, 0.76), stroke * 0.6, stroke * 0.6);
        break;
    case Kind::Error:
        p.setPen(QPen(mark, stroke, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at(0.34, 0.34), at(0.66, 0.66));
        p.drawLine(at(0.66, 0.34), at(0.34, 0.66));
        break;
    case Kind::Question: {
        QPainterPath q;
        q.moveTo(at(0.36, 0.38));
        // Two cubic curves form the hook, ending at the middle at 60 % of the height. The dot
        // below it matches the one in the warning mark.
        q.cubicTo(at(0.36, 0.22), at(0.64, 0.20), at(0.64, 0.37));
        q.cubicTo(at(0.64, 0.48), at(0.5, 0.48), at(0.5, 0.60));
        p.setPen(QPen(mark, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(q);
        p.setPen(Qt::NoPen);
        p.setBrush(mark);
        p.drawEllipse(at(0.5, 0.76), stroke * 0.6, stroke * 0.6);
        break;
    }
    }
}

void drawTreeIcon(QPainter &p, const QRectF &r, TreeIcon t)
{
    p.save();
    // Coordinates are fixed pixels. The .5 offsets put the 1 px pens on pixel centres, and r's
    // size is not used.
    p.translate(r.topLeft());
    switch (t) {
    case TreeIcon::Folder: {
        QPainterPath back;
        back.moveTo(1.5, 13.5);
        back.lineTo(1.5, 3.5);
        back.lineTo(6, 3.5);
        back.lineTo(7.5, 5);
        back.lineTo(14.5, 5);
        back.lineTo(14.5, 13.5);
        back.closeSubpath();
        p.setPen(QPen(colour::deep, 1));
        p.setBrush(QColor(0x3A, 0x93, 0xDB));
        p.drawPath(back);
        const QRectF front(1.5, 6.5, 13, 7);
        p.setBrush(vertical(front, {{0, QColor(0x9A, 0xD8, 0xFB)}, {1, QColor(0x4C, 0xAE, 0xEE)}}));
        p.drawRect(front);
        p.fillRect(QRectF(2, 7, 12, 1), colour::white(120));
        break;
    }
    case TreeIcon::Book: {
        p.setPen(QPen(QColor(0x8F, 0xB2, 0xD3), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 2.5, 9, 12));
        const QRectF cover(2.5, 1.5, 9, 12);
        p.setPen(QPen(QColor(0x0A, 0x4A, 0x86), 1));
        p.setBrush(vertical(cover, {{0, QColor(0x33, 0x92, 0xDF)}, {1, colour::deep}}));
        p.drawRect(cover);
        p.fillRect(QRectF(4, 2, 1, 11), colour::white(90));
        p.fillRect(QRectF(6, 4, 4, 2), colour::white(220));
        break;
    }
    case TreeIcon::Document:
    case TreeIcon::SelectedDocument: {
        // A selected document gets a blue fill, a darker outline and white text lines. Both
        // variants draw the folded corner as two lines.
        const bool sel = t == TreeIcon::SelectedDocument;
        QPainterPath sheet;
        sheet.moveTo(3.5, 1.5);
        sheet.lineTo(10, 1.5);
        sheet.lineTo(12.5, 4);
        sheet.lineTo(12.5, 14.5);
        sheet.lineTo(3.5, 14.5);
        sheet.closeSubpath();
        const QRectF box(3.5, 1.5, 9, 13);
        p.setPen(QPen(sel ? colour::deep : QColor(0x4A, 0x87, 0xC0), 1));
        p.setBrush(sel ? vertical(box, {{0, QColor(0x6C, 0xCB, 0xF8)}, {1, colour::sky}})
                       : vertical(box, {{0, QColor(0xFF, 0xFF, 0xFF)}, {1, QColor(0xE6, 0xF1, 0xFB)}}));
        p.drawPath(sheet);
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(9.5, 2), QPointF(9.5, 4.5));
        p.drawLine(QPointF(9.5, 4.5), QPointF(12, 4.5));
        const QColor line = sel ? Qt::white : QColor(0x7F, 0xAE, 0xDB);
        // Three text lines at y 7, 9 and 11; the last one is 4 px long instead of 6.
        for (int y : {7, 9, 11})
            p.fillRect(QRectF(5, y, y == 11 ? 4 : 6, 1), line);
        break;
    }
    }
    p.restore();
}

}  // namespace imagegen
