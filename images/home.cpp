/*
 * Paints the home panel. drawHomeBack lays the whole background: a pale fill, a left illustration
 * strip 214 px wide with a divider, and a card behind the right-hand column of buttons. The other
 * functions each draw one piece into a rectangle from the caller: books and the emblem on a soft
 * backdrop, the call-to-action button, a fading separator, and a label/value row. Positions are
 * fixed pixel offsets, and the pieces are built from kit helpers for gradients, rounded shapes,
 * waves, shadows and labels.
 */
#include "home.h"

#include "glyphs.h"
#include "kit.h"

#include <QFontMetricsF>
#include <QRadialGradient>

namespace imagegen {

namespace {

// A closed book lying flat, seen from the page-edge side.
void drawLyingBook(QPainter &p, const QRectF &r, const QColor &cover)
{
    // The cover fills r, lighter at the top. The pages are inset 9 px on the left, 3 on the right
    // and 3 at the top and bottom, leaving the cover showing around them.
    const QPainterPath body = rounded(r, 3);
    p.fillPath(body, vertical(r, {{0, cover.lighter(118)}, {1, cover}}));
    const QRectF pages(r.left() + 9, r.top() + 3, r.width() - 12, r.height() - 6);
    p.fillPath(rounded(pages, 1.5), vertical(pages, {{0, QColor(0xFF, 0xFF, 0xFF)}, {1, QColor(0xE4, 0xEE, 0xF7)}}));
    p.setPen(QPen(colour::alpha(cover, 70), 1));
    // Page edges every 3 px while y stays below pages.bottom() - 1. For example, a 17 px book has
    // pages 11 high, which gives lines at 6, 9 and 12 px below r's top.
    for (qreal y = pages.top() + 3; y < pages.bottom() - 1; y += 3)
        p.drawLine(QPointF(pages.left() + 2, y), QPointF(pages.right() - 2, y));
    // A 2 px translucent white strip just inside the left end of the cover.
    p.fillRect(QRectF(r.left() + 3, r.top() + 2, 2, r.height() - 4), colour::white(70));
}

}  // namespace

void drawHomeBack(QPainter &p, const QRectF &r)
{
    p.fillRect(r, vertical(r, {{0, QColor(0xF7, 0xFB, 0xFE)}, {1, QColor(0xEC, 0xF4, 0xFC)}}));

    // Left illustration area.
    const QRectF left(r.left(), r.top(), 214, r.height());
    p.fillRect(left, vertical(left, {{0, QColor(0xDD, 0xEE, 0xFC)}, {1, QColor(0xEE, 0xF6, 0xFE)}}));
    // A white halo of radius 150, centred 150 px below the strip's top, fading to transparent.
    QRadialGradient halo(QPointF(left.center().x(), left.top() + 150), 150);
    halo.setColorAt(0, colour::white(200));
    halo.setColorAt(1, colour::white(0));
    p.fillRect(left, halo);
    p.setPen(Qt::NoPen);
    // Sky-blue dots in 4 rows of 5, spaced 11 px apart, starting 18 px in from the strip's
    // top-left corner.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col) {
            p.setBrush(colour::alpha(colour::sky, 40));
            p.drawEllipse(QPointF(left.left() + 18 + col * 11, left.top() + 18 + row * 11), 1.6, 1.6);
        }
    const QRectF waves(left.left(), left.bottom() - 150, left.width(), 150);
    // Three translucent waves filling the strip's bottom 150 px, with each one's base line set
    // lower than the one before.
    p.fillPath(wave(waves, waves.top() + 58, 10, 260, 0.6, true), colour::alpha(colour::sky, 26));
    p.fillPath(wave(waves, waves.top() + 82, 12, 220, 2.4, true), colour::alpha(colour::deep, 22));
    p.fillPath(wave(waves, waves.top() + 108, 9, 300, 4.0, true), colour::alpha(colour::deep, 30));
    // A 1 px line in paleLine with a near-white line beside it, forming the strip's right edge.
    p.fillRect(QRectF(left.right(), r.top(), 1, r.height()), colour::paleLine);
    p.fillRect(QRectF(left.right() + 1, r.top(), 1, r.height()), colour::white(200));

    // Right column card, centred on the column of 206-pixel buttons at x = 752.
    const qreal cardWidth = 262;
    // The x position is absolute, not offset by r.left(). The left edge is 752 + (206 - 262) / 2 =
    // 724, so the card reaches 28 px past each side of the 206 px column. It starts 16 px below
    // the top and ends 17 px above the bottom.
    const QRectF card(752 + (206 - cardWidth) / 2, r.top() + 16, cardWidth, r.height() - 33);
    const QPainterPath cardShape = rounded(card, 8);
    drawSoftShadow(p, cardShape, 5, colour::alpha(colour::navy, 45), {0, 3});
    p.fillPath(cardShape, vertical(card, {{0, QColor(0xFF, 0xFF, 0xFF)}, {1, QColor(0xF4, 0xF9, 0xFE)}}));
    p.setPen(QPen(colour::paleLine, 1));
    p.setBrush(Qt::NoBrush);
    // Inset by half a pixel with radius 7.5, so the 1 px pen runs just inside the filled shape.
    p.drawPath(rounded(card.adjusted(0.5, 0.5, -0.5, -0.5), 7.5));
    const QRectF cap(card.left(), card.top(), card.width(), 4);
    p.save();
    // Clipping to the card keeps the 4 px gradient cap and the footer waves inside its rounded
    // corners. The restore lifts the clip again.
    p.setClipPath(cardShape);
    p.fillRect(cap, horizontal(cap, {{0, colour::sky}, {1, colour::deep}}));
    const QRectF foot(card.left(), card.bottom() - 90, card.width(), 90);
    p.fillPath(wave(foot, foot.top() + 50, 7, 240, 1.0, true), colour::alpha(colour::sky, 18));
    p.fillPath(wave(foot, foot.top() + 64, 6, 200, 3.0, true), colour::alpha(colour::deep, 14));
    p.restore();
}

void drawDecoration(QPainter &p, const QRectF &r)
{
    const QPointF c = r.center();
    // A radial gradient of radius 80, centred 6 px below the middle, painted as an ellipse 160
    // wide and 148 high. Its alpha fades from 60 to 25 at 70 % of the radius, then to 0.
    QRadialGradient backdrop(c + QPointF(0, 6), 80);
    backdrop.setColorAt(0, colour::alpha(colour::sky, 60));
    backdrop.setColorAt(0.7, colour::alpha(colour::sky, 25));
    backdrop.setColorAt(1, colour::alpha(colour::sky, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(backdrop);
    p.drawEllipse(c + QPointF(0, 6), 80, 74);

    // The emblem's pulse baseline continues outwards and fades at both ends.
    const QRectF emblem(r.left() + 46, r.top() + 54, 96, 62);
    // The line sits a fifth of the way down the emblem, 66.4 px below r's top. It is 2 px high,
    // spans r less 6 px at each side, and is fully opaque only between 30 % and 70 %.
    const qreal pulseY = emblem.top() + 0.2 * emblem.height();
    const QRectF trail(r.left() + 6, pulseY - 1, r.width() - 12, 2);
    p.fillRect(trail, horizontal(trail, {{0, colour::alpha(colour::sky, 0)},
                                         {0.3, colour::sky},
                                         {0.7, colour::sky},
                                         {1, colour::alpha(colour::sky, 0)}}));

    const QRectF book1(r.left() + 38, r.top() + 128, 108, 17);
    const QRectF book2(r.left() + 48, r.top() + 110, 94, 17);
    // The lower, wider book is painted first and is the only one with a shadow. The second book
    // sits just above it. The emblem is drawn last, over both books.
    drawSoftShadow(p, rounded(book1, 3), 3, colour::alpha(colour::navy, 70), {0, 3});
    drawLyingBook(p, book1, colour::deep);
    drawLyingBook(p, book2, QColor(0x1B, 0x9A, 0xE4));
    drawEmblem(p, emblem, {Qt::white, QColor(0xC9, 0xDF, 0xF3), QColor(0x7F, 0xB3, 0xE2), colour::deep, true});

    // Small plus marks as a light medical accent.
    p.setPen(QPen(colour::alpha(colour::sky, 170), 2, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF &q : {QPointF(30, 36), QPointF(152, 30), QPointF(160, 108)}) {
        // The marks are placed relative to r's corner, each a cross with 4 px arms.
        const QPointF a = q + r.topLeft();
        p.drawLine(a - QPointF(4, 0), a + QPointF(4, 0));
        p.drawLine(a - QPointF(0, 4), a + QPointF(0, 4));
    }
}

void drawCallToAction(QPainter &p, const QRectF &r, const QString &caption)
{
    // The bottom inset of 8 px, against 3 at the top, leaves room below for the shadow shifted 3
    // px down.
    const QRectF body = r.adjusted(4, 3, -4, -8);
    const QPainterPath shape = rounded(body, 10);
    drawSoftShadow(p, shape, 3, colour::alpha(colour::navy, 110), {0, 3});
    p.fillPath(shape, horizontal(body, {{0, QColor(0x2B, 0xB8, 0xF6)}, {1, colour::deep}}));
    // A sheen over the upper half of the body, 1 px in from the edges, fading from white alpha 70
    // to 12.
    const QRectF upper = body.adjusted(1, 1, -1, -body.height() / 2);
    p.fillPath(rounded(upper, 9), vertical(upper, {{0, colour::white(70)}, {1, colour::white(12)}}));
    p.setPen(QPen(colour::white(70), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rounded(body.adjusted(0.5, 0.5, -0.5, -0.5), 9.5));

    // The badge radius is 0.32 of the body height, and the badge sits 12 px from the right edge.
    // For example, a body 50 high gives a radius of 16 and an arrow box 24 px wide.
    const qreal badgeR = body.height() * 0.32;
    const QPointF badge(body.right() - badgeR - 12, body.center().y());
    p.setPen(QPen(colour::white(150), 1.2));
    p.setBrush(colour::white(45));
    p.drawEllipse(badge, badgeR, badgeR);
    drawGlyph(p, Glyph::Arrow, QRectF(badge.x() - badgeR * 0.75, badge.y() - badgeR * 0.75, badgeR * 1.5, badgeR * 1.5),
              Qt::white, 2.4);
    // The text area runs from the body's left edge to the badge's left edge. It is shifted 6 px
    // right and the caption is centred within it.
    const QRectF textArea(body.left(), body.top(), badge.x() - badgeR - body.left(), body.height());
    drawLabel(p, textArea.translated(6, 0), caption, uiFont(23, true), Qt::white, Qt::AlignCenter, 70);
}

void drawSeparator(QPainter &p, const QRectF &r)
{
    // Transparent at both ends and solid between 15 % and 85 % of the width.
    p.fillRect(r, horizontal(r, {{0, colour::alpha(colour::deep, 0)},
                                 {0.15, QColor(0xB9, 0xD3, 0xEB)},
                                 {0.85, QColor(0xB9, 0xD3, 0xEB)},
                                 {1, colour::alpha(colour::deep, 0)}}));
}

void drawInfoRow(QPainter &p, const QRectF &r, const QString &label, const QString &value)
{
    const QFont f = uiFont(15);
    // The value starts exactly at the label's measured width, so any space between them has to be
    // part of the label text.
    const qreal w = QFontMetricsF(f).horizontalAdvance(label);
    drawLabel(p, QRectF(r.left() + 2, r.top(), w + 2, r.height()), label, f, colour::grey,
              Qt::AlignLeft | Qt::AlignVCenter);
    drawLabel(p, QRectF(r.left() + 2 + w, r.top(), r.width() - w - 2, r.height()), value, f, colour::deep,
              Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace imagegen
