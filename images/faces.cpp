/*
 * Paints the window bands and the push buttons. drawBand looks up a BandStyle for the band kind
 * and layers a vertical gradient, then an optional flattened glow, an optional hatch, a sheen over
 * the upper half, and top and bottom hairlines. drawPushButton first draws drawButtonBody's glossy
 * rounded shape from a Face, then the caption with drawCaption.
 */
#include "faces.h"

#include <QRadialGradient>

#include <algorithm>

namespace imagegen {

namespace {

struct BandStyle {
    QColor top, bottom;
    QColor topLine, bottomLine;  // transparent for none
    int gloss;                   // white alpha at the top of the upper-half sheen
    bool glow;                   // sky glow behind the left end (where the logo sits)
    bool hatch;
};

// Title and Message are the same except that Message also gets the hatch.
BandStyle bandStyle(Band b)
{
    switch (b) {
    case Band::Title:
        return {QColor(0x12, 0x66, 0xB2), QColor(0x0C, 0x4F, 0x92), colour::white(40), colour::navy, 18, true, false};
    case Band::Tool: return {QColor(0x1A, 0x7B, 0xCB), colour::deep, colour::white(45), colour::sky, 26, false, false};
    case Band::Bottom:
        return {colour::deep, QColor(0x0B, 0x4A, 0x88), colour::alpha(colour::sky, 170), Qt::transparent, 12, false,
                false};
    case Band::Message:
        return {QColor(0x12, 0x66, 0xB2), QColor(0x0C, 0x4F, 0x92), colour::white(40), colour::navy, 18, true, true};
    }
    // Reached only for a value that none of the cases names; it returns a default-built style.
    return {};
}

// Rounded glossy body with a one-pixel shadow below; text is added separately.
void drawButtonBody(QPainter &p, const QRectF &r, const Face &f, qreal radius)
{
    // The body is shrunk half a pixel so the 1 px border stays sharp, and 1.5 px at the bottom to
    // leave a row for the shadow, which is moved one pixel down.
    const QRectF body = r.adjusted(0.5, 0.5, -0.5, -1.5);
    p.fillPath(rounded(body.translated(0, 1), radius), colour::black(45));
    p.setPen(QPen(f.border, 1));
    p.setBrush(vertical(body, {{0, f.top}, {1, f.bottom}}));
    p.drawPath(rounded(body, radius));
    // inner highlight along the top edge
    p.setPen(QPen(colour::white(f.gloss ? 90 : 200), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rounded(body.adjusted(1, 1, -1, -1), radius - 1));
    if (f.gloss > 0) {
        // The sheen covers the upper half and fades to a quarter of its starting alpha.
        const QRectF upper = body.adjusted(1.5, 1.5, -1.5, -body.height() / 2);
        p.fillPath(rounded(upper, radius - 1.5),
                   vertical(upper, {{0, colour::white(f.gloss)}, {1, colour::white(f.gloss / 4)}}));
    }
}

}  // namespace

void drawBand(QPainter &p, const QRectF &r, Band b)
{
    const BandStyle st = bandStyle(b);
    p.fillRect(r, vertical(r, {{0, st.top}, {1, st.bottom}}));
    if (st.glow) {
        QRadialGradient glow(QPointF(r.left() + 110, r.center().y()), 260);
        glow.setColorAt(0, colour::alpha(colour::sky, 70));
        glow.setColorAt(1, colour::alpha(colour::sky, 0));
        p.save();
        // The translate, scale, translate sequence squashes the drawing vertically about the
        // band's centre line. The fill rectangle is three band heights tall, so after the 0.35
        // scale it still covers 1.05 band heights.
        p.translate(0, r.center().y());
        p.scale(1, 0.35);  // flatten the glow into a wide ellipse
        p.translate(0, -r.center().y());
        p.fillRect(QRectF(r.left(), r.center().y() - r.height() * 1.5, std::min(r.width(), 420.0), r.height() * 3),
                   glow);
        p.restore();
    }
    if (st.hatch)
        drawHatch(p, r, colour::white(10), 4);
    if (st.gloss > 0) {
        const QRectF upper(r.left(), r.top(), r.width(), r.height() / 2);
        p.fillRect(upper, vertical(upper, {{0, colour::white(st.gloss)}, {1, colour::white(0)}}));
    }
    // A fully transparent line colour means no hairline at all.
    if (st.topLine.alpha())
        hairline(p, r.top(), r.left(), r.right() + 1, st.topLine);
    if (st.bottomLine.alpha())
        hairline(p, r.bottom() - 1, r.left(), r.right() + 1, st.bottomLine);
}

void drawPushButton(QPainter &p, const QRectF &r, const Face &f, const QString &caption, int px, Glyph g)
{
    // The corner radius is a fifth of the height, capped at 6: a 35 px button gets 6, a 26 px one
    // gets 5.2.
    drawButtonBody(p, r, f, std::min(6.0, r.height() / 5));
    // Text lighter than 128 counts as light. The flag is passed to uiFont and makes the last
    // argument of drawCaption 60 instead of 0.
    const bool light = f.text.lightness() > 128;
    drawCaption(p, r.adjusted(0, 0, 0, -1), caption, uiFont(px, light), f.text, g, px * 1.45, light ? 60 : 0);
}

}  // namespace imagegen
