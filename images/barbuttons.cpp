/*
 * Paints toolbar buttons and window title buttons in their normal, hover and pressed states. A
 * tool button draws the shared tool band, then a rounded panel for hover or pressed, then its
 * glyph with a one-pixel shadow and its caption. Pressed content moves one pixel right and down.
 * Title buttons fill the whole box on hover or press, red for close and blue otherwise. Their
 * window glyphs are drawn with integer rectangles so edges stay sharp.
 */
#include "barbuttons.h"

#include <QRegion>

namespace imagegen {

namespace {

// Outline of r with a thicker top edge. QRect's right() and bottom() are the last pixels inside
// it, so every line stays within r.
void frame(QPainter &p, const QRect &r, const QColor &c, int topThickness)
{
    p.fillRect(QRect(r.left(), r.top(), r.width(), topThickness), c);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
}

// Window glyphs drawn on whole pixels so their edges stay sharp at 27x22.
void drawWindowGlyph(QPainter &p, const QRectF &box, WindowGlyph g, const QColor &c)
{
    // Truncated to whole pixels: a 27x22 box has its centre at 13.5, 11, giving cx 13 and cy 11.
    const int cx = int(box.center().x()), cy = int(box.center().y());
    switch (g) {
    // Minimise: an 11x2 bar three pixels below the centre.
    case WindowGlyph::Minimize: p.fillRect(QRect(cx - 5, cy + 3, 11, 2), c); break;
    case WindowGlyph::Maximize: frame(p, QRect(cx - 5, cy - 5, 11, 10), c, 2); break;
    case WindowGlyph::Restore: {
        // Restore: the back window sits up and right of the front one. The clip removes the front
        // rectangle, so the back frame's lines do not cross the front window. The front frame is
        // then drawn whole.
        const QRect front(cx - 6, cy - 2, 9, 8), back(cx - 3, cy - 5, 9, 8);
        p.save();
        p.setClipRegion(QRegion(box.toAlignedRect()) - QRegion(front));
        frame(p, back, c, 2);
        p.restore();
        frame(p, front, c, 2);
        break;
    }
    case WindowGlyph::Close: {
        p.save();
        p.setPen(QPen(c, 1.6, Qt::SolidLine, Qt::FlatCap));
        // Close: two 1.6-pixel strokes reaching 4.6 pixels out on each axis from the pixel's
        // centre. Flat caps keep the ends from growing.
        const QPointF o(cx + 0.5, cy + 0.5);
        p.drawLine(o + QPointF(-4.6, -4.6), o + QPointF(4.6, 4.6));
        p.drawLine(o + QPointF(4.6, -4.6), o + QPointF(-4.6, 4.6));
        p.restore();
        break;
    }
    }
}

}  // namespace

void drawToolButton(QPainter &p, const QRectF &r, const QString &caption, Glyph g, State s)
{
    drawBand(p, r, Band::Tool);
    // The panel is inset 5 pixels, with one extra at the bottom.
    const QRectF panel = r.adjusted(5, 5, -5, -6);
    if (s == State::Hover) {
        p.fillPath(
            rounded(panel, 7),
            vertical(panel, {{0, colour::white(62)}, {0.55, colour::white(26)}, {1, colour::alpha(colour::sky, 70)}}));
        p.setPen(QPen(colour::white(95), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(rounded(panel.adjusted(0.5, 0.5, -0.5, -0.5), 6.5));
    } else if (s == State::Pressed) {
        const QPainterPath shape = rounded(panel, 7);
        p.fillPath(shape, vertical(panel, {{0, colour::alpha(colour::navy, 235)}, {1, QColor(0x0B, 0x4C, 0x8E, 215)}}));
        p.save();
        p.setClipPath(shape);
        const QRectF inset(panel.left(), panel.top(), panel.width(), 10);
        p.fillRect(inset, vertical(inset, {{0, colour::black(70)}, {1, colour::black(0)}}));
        p.restore();
        p.setPen(QPen(colour::black(60), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(rounded(panel.adjusted(0.5, 0.5, -0.5, -0.5), 6.5));
        p.setPen(QPen(colour::white(40), 1));
        p.drawLine(QPointF(panel.left() + 7, panel.bottom() + 0.5), QPointF(panel.right() - 7, panel.bottom() + 0.5));
    }
    // Only the pressed state shifts the icon and caption; normal uses a slightly transparent white
    // ink.
    const QPointF shift = s == State::Pressed ? QPointF(1, 1) : QPointF(0, 0);
    const QColor ink = s == State::Normal ? colour::white(238) : Qt::white;
    const QRectF icon = QRectF(r.center().x() - 23, r.top() + 17, 46, 46).translated(shift);
    // The dark copy, one pixel lower, is drawn first, so the glyph lies over it as a shadow.
    drawGlyph(p, g, icon.translated(0, 1), colour::black(45), 2.8);
    drawGlyph(p, g, icon, ink, 2.8);
    drawLabel(p, QRectF(r.left(), r.top() + 68, r.width(), 28).translated(shift), caption, uiFont(15), ink,
              Qt::AlignCenter, 70);
}

void drawTitleButton(QPainter &p, const QRectF &r, WindowGlyph g, State s)
{
    const bool close = g == WindowGlyph::Close;
    if (s == State::Hover) {
        p.fillRect(r, close ? vertical(r, {{0, QColor(0xF0, 0x64, 0x5C)}, {1, colour::red}})
                            : vertical(r, {{0, QColor(0x35, 0x8C, 0xD6)}, {1, QColor(0x22, 0x74, 0xC0)}}));
        hairline(p, r.top(), r.left(), r.right() + 1, colour::white(60));
    } else if (s == State::Pressed) {
        p.fillRect(r, close ? vertical(r, {{0, QColor(0xA8, 0x26, 0x20)}, {1, QColor(0xC2, 0x33, 0x2B)}})
                            : vertical(r, {{0, QColor(0x07, 0x34, 0x62)}, {1, QColor(0x0A, 0x45, 0x80)}}));
        hairline(p, r.top(), r.left(), r.right() + 1, colour::black(60));
    }
    // Pressed shifts the glyph down one pixel. Only the normal state, which has no fill, gets a
    // dark shadow one pixel below.
    const QRectF glyphBox = s == State::Pressed ? r.translated(0, 1) : r;
    if (s == State::Normal)
        drawWindowGlyph(p, glyphBox.translated(0, 1), g, colour::black(50));
    drawWindowGlyph(p, glyphBox, g, Qt::white);
}

}  // namespace imagegen
