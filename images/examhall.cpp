/*
 * Paints the mock exam's pictures. The hall background is a vertical gradient, a light from above,
 * two dot grids, and drawHallFloor's perspective floor with three rows of desks. The notice and
 * steps pictures go through drawNumberedCard, which draws on drawCard's shadowed white card with
 * its coloured head and places numbered lines at an even pitch below the head. The candidate card
 * also starts from drawCard, then adds ruled rows and a faint emblem. Every change of clip or
 * opacity is undone before the function returns, because later drawing uses the same painter.
 */
#include "examhall.h"

#include "glyphs.h"
#include "kit.h"

#include <QRadialGradient>
#include <QStringList>

namespace imagegen {

// ---------------------------------------------------------------------------
// Mock exam windows: the login and candidate screens look like an examination
// hall's, with the controls on top of the pictures.
// ---------------------------------------------------------------------------

namespace {

// Rows of desks with monitors seen from the back of the hall, on a floor grid.
void drawHallFloor(QPainter &p, const QRectF &r)
{
    // The vanishing point is at 55% of the height, just above the floor's top edge at 62%, so the
    // rays meet slightly above the visible floor.
    const QPointF vanish(r.center().x(), r.top() + r.height() * 0.55);
    const qreal floorTop = r.top() + r.height() * 0.62;
    p.save();
    // The clip keeps rays and cross lines inside the floor area; save and restore remove it again
    // before the desks are drawn.
    p.setClipRect(QRectF(r.left(), floorTop, r.width(), r.bottom() - floorTop));
    p.setPen(QPen(colour::white(16), 1));
    // Twenty-five rays run from the vanishing point to points 40 px below the bottom, an eighth of
    // the width apart. At width 1280 that is 160 px apart, so the outer rays leave through the
    // sides.
    for (int i = -12; i <= 12; ++i)
        p.drawLine(vanish, QPointF(r.center().x() + i * r.width() / 8, r.bottom() + 40));
    // t grows by a factor of 1.45: 0.08, 0.116, 0.168, 0.244, 0.354, 0.513, 0.744, then stops at
    // 1.078. The seven lines therefore crowd toward the horizon.
    for (qreal t = 0.08; t < 1; t *= 1.45) {
        const qreal y = floorTop + (r.bottom() - floorTop) * t;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
    p.restore();
    // Three rows of desks, nearer rows larger.
    for (int row = 0; row < 3; ++row) {
        // Row 0 is the farthest: scale 0.55, 18 px below the floor top, 9 desks. Row 1 has scale
        // 0.85, is 92 px down and has 7 desks; row 2 has scale 1.15, is 234 px down and has 5
        // desks.
        const qreal scale = 0.55 + row * 0.3;
        const qreal y = floorTop + 18 + row * row * 34 + row * 40;
        const int desks = 9 - row * 2;
        // At width 1280, row 0's pitch is 1280 / 10 * 0.7 = 89.6 px.
        const qreal pitch = r.width() / (desks + 1) * (0.7 + row * 0.12);
        // Starting half the span left of centre keeps each row centred.
        const qreal x0 = r.center().x() - pitch * (desks - 1) / 2;
        for (int d = 0; d < desks; ++d) {
            const qreal x = x0 + d * pitch;
            // The screen's top is at y and its height is 30 * scale, so the desk starts right
            // under the screen.
            const QRectF desk(x - 46 * scale, y + 30 * scale, 92 * scale, 8 * scale);
            const QRectF screen(x - 24 * scale, y, 48 * scale, 30 * scale);
            p.fillPath(rounded(desk, 2 * scale), colour::white(26 + row * 6));
            p.fillPath(rounded(screen, 3 * scale), colour::white(30 + row * 8));
            // The inner panel leaves a 3-unit bezel, and 5 units at the bottom.
            p.fillRect(screen.adjusted(3 * scale, 3 * scale, -3 * scale, -5 * scale), colour::alpha(colour::sky, 40));
        }
    }
}

// A white card with a soft shadow and a coloured head strip holding its title.
QRectF drawCard(QPainter &p, const QRectF &r, const QString &title, Glyph g)
{
    // Insets of 6 px at the sides, 4 at the top and 8 at the bottom leave room for the shadow,
    // which falls 3 px lower.
    const QRectF card = r.adjusted(6, 4, -6, -8);
    const QPainterPath shape = rounded(card, 8);
    drawSoftShadow(p, shape, 5, colour::black(70), {0, 3});
    p.fillPath(shape, vertical(card, {{0, QColor(0xFF, 0xFF, 0xFF)}, {1, QColor(0xF2, 0xF7, 0xFD)}}));
    const QRectF head(card.left(), card.top(), card.width(), 36);
    // Clipping to the rounded shape gives the head strip the card's rounded top corners; restore
    // lifts the clip before the glyph and text.
    p.save();
    p.setClipPath(shape);
    p.fillRect(head, horizontal(head, {{0, colour::deep}, {1, colour::sky}}));
    p.restore();
    // A glyph takes 20 px plus an 8 px gap, so the title starts 16 or 44 px into the head.
    qreal x = head.left() + 16;
    if (g != Glyph::None) {
        drawGlyph(p, g, QRectF(x, head.center().y() - 10, 20, 20), Qt::white, 1.8);
        x += 28;
    }
    drawLabel(p, QRectF(x, head.top(), head.width() - x, head.height()), title, uiFont(16, true), Qt::white,
              Qt::AlignLeft | Qt::AlignVCenter, 50);
    // Returns the inset card so that callers place their content against the card rather than r.
    return card;
}

// A card of numbered lines under a title.
void drawNumberedCard(QPainter &p, const QRectF &r, const QString &title, Glyph g, const QStringList &lines,
                      bool joined)
{
    const QRectF card = drawCard(p, r, title, g);
    // The lines share the card's height less 56 (48 above the first slot, 8 below). For the
    // notice, 230 high, the card is 218 and the pitch (218 - 56) / 4 = 40.5. An empty list leaves
    // the loop nothing to draw.
    const qreal pitch = (card.height() - 56) / lines.size();
    for (int i = 0; i < lines.size(); ++i) {
        const QPointF dot(card.left() + 30, card.top() + 48 + pitch * (i + 0.5));
        // The connector runs from one dot down to the next and is skipped after the last dot. It
        // is drawn before the dot so the dot covers its top end.
        if (joined && i + 1 < lines.size())
            p.fillRect(QRectF(dot.x() - 1, dot.y(), 2, pitch), colour::alpha(colour::sky, 90));
        p.setPen(Qt::NoPen);
        // The joined style has solid sky dots with white digits; the plain style has faint deep
        // dots with deep digits.
        p.setBrush(joined ? colour::sky : colour::alpha(colour::deep, 30));
        p.drawEllipse(dot, 10, 10);
        drawLabel(p, QRectF(dot - QPointF(10, 10), QSizeF(20, 20)), QString::number(i + 1), uiFont(12, true),
                  joined ? Qt::white : colour::deep);
        // The text starts 18 px right of the dot's centre, 8 px clear of its edge.
        drawLabel(p, QRectF(dot.x() + 18, dot.y() - 12, card.width() - 60, 24), lines.at(i), uiFont(14), colour::ink,
                  Qt::AlignLeft | Qt::AlignVCenter);
    }
}

}  // namespace

void drawExamHallBack(QPainter &p, const QRectF &r)
{
    p.fillRect(r, vertical(r, {{0, QColor(0x08, 0x33, 0x63)}, {0.55, colour::deep}, {1, QColor(0x1D, 0x84, 0xD2)}}));
    // The light's centre is 60 px above the top edge, so only its lower part falls on the picture.
    QRadialGradient light(QPointF(r.center().x(), r.top() - 60), r.width() * 0.6);
    light.setColorAt(0, colour::white(70));
    light.setColorAt(1, colour::white(0));
    p.fillRect(r, light);
    p.setPen(Qt::NoPen);
    // Two 9x6 grids of dots, 16 px apart and 40 px in from the top corners, mirrored left and
    // right.
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 9; ++col) {
            p.setBrush(colour::white(18));
            p.drawEllipse(QPointF(r.left() + 40 + col * 16, r.top() + 40 + row * 16), 1.8, 1.8);
            p.drawEllipse(QPointF(r.right() - 40 - col * 16, r.top() + 40 + row * 16), 1.8, 1.8);
        }
    // The floor comes last so its faint lines and desks lie over the gradient and the light.
    drawHallFloor(p, r);
}

void drawExamLoginTop(QPainter &p, const QRectF &r)
{
    // The heading band: the heading label lies on its middle.
    const QRectF band(r.left() + 2, r.top() + 4, r.width() - 4, 116);
    p.fillPath(rounded(band, 10), vertical(band, {{0, colour::white(46)}, {1, colour::white(12)}}));
    p.setPen(QPen(colour::white(70), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rounded(band.adjusted(0.5, 0.5, -0.5, -0.5), 9.5));
    // Both emblems share these colours and sit in mirrored places, 40 px in from each end of the
    // band.
    const EmblemColours light{Qt::white, colour::white(120), Qt::transparent, QColor(0x7D, 0xD6, 0xFF), true};
    drawEmblem(p, QRectF(band.left() + 40, band.top() + 22, 96, 72), light);
    drawEmblem(p, QRectF(band.right() - 136, band.top() + 22, 96, 72), light);
    QFont sub = uiFont(16);
    sub.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    drawLabel(p, QRectF(band.left(), band.top() + 76, band.width(), 28), text("人机对话 · 计算机模拟考试系统"), sub,
              QColor(0xD6, 0xEE, 0xFF), Qt::AlignCenter, 60);

    // The login card: its left part names it; the form lies on its right part.
    const QRectF card(r.left() + 2, r.top() + 140, r.width() - 4, 126);
    const QPainterPath shape = rounded(card, 10);
    // The shadow is painted before the card fill so only its blurred edge shows.
    drawSoftShadow(p, shape, 5, colour::black(80), {0, 3});
    p.fillPath(shape, vertical(card, {{0, QColor(0xFF, 0xFF, 0xFF)}, {1, QColor(0xEE, 0xF5, 0xFC)}}));
    // The badge circle sits 70 px in and is centred vertically; the 44 px glyph is centred inside
    // the 72 px circle.
    const QPointF badge(card.left() + 70, card.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(QRectF(badge - QPointF(36, 36), QSizeF(72, 72)), {{0, colour::sky}, {1, colour::deep}}));
    p.drawEllipse(badge, 36, 36);
    drawGlyph(p, Glyph::Monitor, QRectF(badge - QPointF(22, 22), QSizeF(44, 44)), Qt::white, 3);
    drawLabel(p, QRectF(card.left() + 122, card.top() + 30, 180, 34), text("考生登录"), uiFont(24, true), colour::deep,
              Qt::AlignLeft | Qt::AlignVCenter);
    drawLabel(p, QRectF(card.left() + 122, card.top() + 66, 180, 24), text("核对准考证号后登录考场"), uiFont(13),
              colour::grey, Qt::AlignLeft | Qt::AlignVCenter);
    // A 1 px divider 290 px into the card, stopping 22 px from top and bottom. The area right of
    // it is left empty.
    p.fillRect(QRectF(card.left() + 290, card.top() + 22, 1, card.height() - 44), colour::paleLine);
}

void drawExamNotice(QPainter &p, const QRectF &r)
{
    // Same layout as the steps card; the false flag gives separate numbered dots with no
    // connectors.
    drawNumberedCard(p, r, text("考生须知"), Glyph::Scroll,
                     {text("提前十五分钟进入考场，对号入座。"), text("核对屏幕上的考生信息，无误后开始。"),
                      text("每部分答完后，方可进入下一部分。"), text("考试时间到，系统自动交卷。")},
                     false);
}

void drawExamSteps(QPainter &p, const QRectF &r)
{
    // Passing true joins the numbered dots with a vertical line, so the card reads as a sequence.
    drawNumberedCard(p, r, text("考试流程"), Glyph::Arrow,
                     {text("输入准考证号，登录考场"), text("核对考生信息，选择职称"), text("开始考试，逐题作答"),
                      text("交卷后查看成绩与答案")},
                     true);
}

void drawExamRibbon(QPainter &p, const QRectF &r)
{
    const qreal y = r.center().y();
    const QRectF line(r.left(), y, r.width(), 1);
    // The centre line is a 1 px strip fading in from both ends to its brightest point in the
    // middle.
    p.fillRect(line, horizontal(line, {{0, colour::white(0)}, {0.5, colour::white(170)}, {1, colour::white(0)}}));
    const QRectF pill(r.center().x() - 84, r.top() + 5, 168, r.height() - 10);
    p.setPen(QPen(colour::white(120), 1));
    p.setBrush(colour::alpha(colour::navy, 200));
    // A radius of half the pill's height makes the ends fully round; the 5 px margins keep it
    // inside the picture.
    p.drawPath(rounded(pill.adjusted(0.5, 0.5, -0.5, -0.5), pill.height() / 2));
    QFont f = uiFont(15, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    drawLabel(p, pill, text("考生信息确认"), f, Qt::white);
}

void drawExamPhoto(QPainter &p, const QRectF &r)
{
    // The gradient is inset one pixel, leaving a white frame that the outline then covers.
    const QRectF frame = r.adjusted(1, 1, -1, -1);
    p.fillRect(r, Qt::white);
    p.fillRect(frame, vertical(frame, {{0, QColor(0xE4, 0xEF, 0xFA)}, {1, QColor(0xC9, 0xDD, 0xF0)}}));
    // u scales the figure to a 150 px wide picture.
    const qreal u = frame.width() / 150;
    const QPointF head(frame.center().x(), frame.top() + frame.height() * 0.36);
    QPainterPath person;
    person.addEllipse(head, 30 * u, 34 * u);
    QPainterPath body;
    body.moveTo(frame.left() + 18 * u, frame.bottom());
    // The shoulders are a curve from the bottom corners, 18u in, with both control points 50u
    // below the head's centre.
    body.cubicTo(QPointF(frame.left() + 20 * u, head.y() + 50 * u), QPointF(frame.right() - 20 * u, head.y() + 50 * u),
                 QPointF(frame.right() - 18 * u, frame.bottom()));
    body.closeSubpath();
    // Uniting head and body fills their overlap once, so the silhouette is one even shape.
    p.fillPath(person.united(body), QColor(0x8F, 0xAE, 0xCB));
    p.setPen(QPen(QColor(0x9F, 0xBC, 0xD8), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

void drawExamCard(QPainter &p, const QRectF &r)
{
    const QRectF card = drawCard(p, r, text("考生信息"), Glyph::None);
    // Ten hairlines, 25 px apart, from card top + 65 to card top + 290, inside the 318 px card of
    // a 330 px picture.
    for (int i = 1; i < 11; ++i)
        hairline(p, card.top() + 40 + 25 * i, card.left() + 14, card.right() - 14, colour::paleLine);
    // The emblem becomes a faint watermark; opacity goes back to 1 so nothing drawn later is
    // dimmed.
    p.setOpacity(0.045);
    drawEmblem(p, QRectF(card.right() - 130, card.bottom() - 110, 120, 90),
               {colour::deep, colour::deep, Qt::transparent, colour::deep, false});
    p.setOpacity(1);
}

void drawExamHeader(QPainter &p, const QRectF &r)
{
    p.fillRect(r, vertical(r, {{0, QColor(0xF6, 0xFA, 0xFE)}, {1, QColor(0xE0, 0xEC, 0xF8)}}));
    // A very faint hatch over the gradient; 4 is passed through to drawHatch.
    drawHatch(p, r, colour::alpha(colour::deep, 6), 4);
    // A 2 px accent line along the bottom edge; its gradient is based on the whole of r.
    p.fillRect(QRectF(r.left(), r.bottom() - 2, r.width(), 2), horizontal(r, {{0, colour::deep}, {1, colour::sky}}));
    // The emblem is drawn at 8% opacity and opacity is reset right after.
    p.setOpacity(0.08);
    drawEmblem(p, QRectF(r.right() - 90, r.top() + 8, 66, 48),
               {colour::deep, colour::deep, Qt::transparent, colour::deep, false});
    p.setOpacity(1);
}

void drawExamPaper(QPainter &p, const QRectF &r)
{
    p.fillRect(r, vertical(r, {{0, QColor(0xE8, 0xF0, 0xF8)}, {1, QColor(0xDC, 0xE8, 0xF4)}}));
    drawHatch(p, r, colour::alpha(colour::deep, 5), 4);
}

}  // namespace imagegen
