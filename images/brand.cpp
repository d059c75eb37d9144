/*
 * Draws the program's own pictures into a rectangle the caller gives: the splash screen, the
 * badge, the desktop icon and the logo. The splash is built in layers: gradients, translucent
 * bubbles, wave lines, an emblem on a disc, text, and a bottom strip with a pill. drawBadge
 * measures everything in u, a 21st of the badge's width, so drawAppIcon and drawLogo use it at any
 * size. Pen and brush stay set on the shared painter from one step to the next, so some steps rely
 * on what an earlier step left there.
 */
#include "brand.h"

#include "kit.h"

#include <QFontMetricsF>
#include <QRadialGradient>

namespace imagegen {

void drawSplash(QPainter &p, const QRectF &r)
{
    // The gradient runs from corner to corner, so the darkest blue sits top-left and the lightest
    // bottom-right.
    QLinearGradient bg(r.topLeft(), r.bottomRight());
    bg.setColorAt(0, QColor(0x09, 0x3A, 0x6E));
    bg.setColorAt(0.55, colour::deep);
    bg.setColorAt(1, QColor(0x1B, 0x93, 0xDC));
    p.fillRect(r, bg);

    // Glow centred 70 px in from the right edge and 20 px below the top, radius 300; it fades to
    // alpha 0, so it only lightens the corner.
    QRadialGradient glow(QPointF(r.right() - 70, r.top() + 20), 300);
    glow.setColorAt(0, colour::alpha(colour::sky, 120));
    glow.setColorAt(1, colour::alpha(colour::sky, 0));
    p.fillRect(r, glow);

    // With no pen the bubbles are filled only; each one sets its own white alpha, from 9 to 14.
    p.setPen(Qt::NoPen);
    // Bubble centres are painter coordinates as given, not offsets from r.
    const struct {
        qreal x, y, rad;
        int a;
    } bubbles[] = {{455, 40, 70, 14}, {500, 140, 34, 12}, {300, 20, 18, 10}, {40, 250, 48, 10}, {390, 230, 22, 9}};
    for (const auto &b : bubbles) {
        p.setBrush(colour::white(b.a));
        p.drawEllipse(QPointF(b.x, b.y), b.rad, b.rad);
    }

    // Flowing lines across the lower part.
    const QRectF lower(r.left(), r.top() + 150, r.width(), r.height() - 150);
    // Four wave lines, each 9 px lower than the one before, with opacity 16 + 8i. The other wave
    // arguments step by 3, -30 and 0.8 per line; for example, i = 3 gives 89, 19, 330 and 2.4.
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(colour::white(16 + 8 * i), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave(lower, lower.top() + 62 + 9 * i, 10 + 3 * i, 420 - 30 * i, 0.8 * i, false));
    }
    // The same helper with its last flag true gives a path that is filled here rather than
    // stroked.
    p.fillPath(wave(lower, lower.top() + 95, 9, 360, 2.2, true), colour::white(14));

    // Emblem on a luminous disc.
    const QPointF centre(r.left() + 112, r.top() + 122);
    QPainterPath disc;
    disc.addEllipse(centre, 66, 66);
    // The shadow goes down before the fill so the disc covers it, leaving only its soft edge and
    // the 4 px drop showing.
    drawSoftShadow(p, disc, 6, colour::alpha(colour::navy, 120), {0, 4});
    // Moving the gradient centre up-left by (18, 24) puts the brightest part of the disc toward
    // its upper left.
    QRadialGradient discFill(centre - QPointF(18, 24), 90);
    discFill.setColorAt(0, colour::white(70));
    discFill.setColorAt(1, colour::white(18));
    p.fillPath(disc, discFill);
    p.setPen(QPen(colour::white(90), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(disc);
    // A second ring, radius 74, drawn outside the disc; the brush is still NoBrush, so only the
    // outline shows.
    p.setPen(QPen(colour::white(35), 1));
    p.drawEllipse(centre, 74, 74);
    // The 92x70 box is centred on the disc, since 46 and 34 are its half sizes.
    drawEmblem(p, QRectF(centre.x() - 46, centre.y() - 34, 92, 70),
               {Qt::white, colour::white(120), Qt::transparent, QColor(0x7D, 0xD6, 0xFF), true});

    // The text column starts 210 px in, right of the outer ring, which ends at 112 + 74 = 186.
    const qreal tx = r.left() + 210;
    QFont title = uiFont(46, true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 5);
    drawLabel(p, QRectF(tx, r.top() + 46, r.width() - tx, 66), text("岚川考典"), title, Qt::white,
              Qt::AlignLeft | Qt::AlignVCenter, 80);
    // A short bar under the title that fades from sky to transparent toward the right.
    const QRectF accent(tx + 2, r.top() + 118, 46, 3);
    p.fillPath(rounded(accent, 1.5), horizontal(accent, {{0, colour::sky}, {1, colour::alpha(colour::sky, 0)}}));
    drawLabel(p, QRectF(tx, r.top() + 128, r.width() - tx, 24), text("卫生专业技术资格考试 · 正高级/副高级职称"),
              uiFont(14), colour::white(235), Qt::AlignLeft | Qt::AlignVCenter, 50);
    QFont tag = uiFont(13);
    tag.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    drawLabel(p, QRectF(tx, r.top() + 156, r.width() - tx, 22), text("题库练习 · 模拟考试 · 考前冲刺"), tag,
              QColor(0xBF, 0xE9, 0xFF), Qt::AlignLeft | Qt::AlignVCenter, 40);

    // Bottom strip with the version badge (left part stays free for loading messages).
    const QRectF strip(r.left(), r.bottom() - 32, r.width(), 32);
    // The strip darkens downward, from alpha 60 to 110.
    p.fillRect(strip, vertical(strip, {{0, QColor(4, 28, 58, 60)}, {1, QColor(4, 28, 58, 110)}}));
    hairline(p, strip.top(), strip.left(), strip.right() + 1, colour::white(40));
    // The 56x19 pill ends 14 px before the right edge (70 - 56) and sits 7 px into the 32 px
    // strip.
    const QRectF pill(strip.right() - 70, strip.top() + 7, 56, 19);
    p.setPen(QPen(colour::white(140), 1));
    p.setBrush(colour::white(28));
    // Insetting by half a pixel puts the 1 px pen on pixel centres, so the outline stays sharp.
    p.drawPath(rounded(pill.adjusted(0.5, 0.5, -0.5, -0.5), 9));
    drawLabel(p, pill, text("V 1.0"), uiFont(12, true), Qt::white);
}

void drawBadge(QPainter &p, const QRectF &badge)
{
    const qreal u = badge.width() / 21;  // one pixel of the logo's badge
    // The shadow is the same rounded shape moved down one unit and painted first. The badge then
    // covers all of it except a u-high strip at the bottom.
    p.fillPath(rounded(badge.translated(0, u), 5 * u), colour::black(50));
    p.fillPath(rounded(badge, 5 * u), vertical(badge, {{0, QColor(0x4F, 0xC4, 0xFA)}, {1, QColor(0x14, 0x84, 0xD6)}}));
    p.setPen(QPen(colour::white(120), u));
    p.setBrush(Qt::NoBrush);
    // The border is inset by half a unit so the u-wide pen stays inside the badge; the radius
    // drops to 4.5u to match the inset.
    p.drawPath(rounded(badge.adjusted(0.5 * u, 0.5 * u, -0.5 * u, -0.5 * u), 4.5 * u));
    // The emblem is inset 3u at the sides and 4u at top and bottom: on a 21 px badge that is a
    // 15x13 box.
    drawEmblem(p, badge.adjusted(3 * u, 4 * u, -3 * u, -4 * u),
               {Qt::white, colour::white(150), Qt::transparent, colour::deep, false});
}

void drawAppIcon(QPainter &p, const QRectF &r)
{
    // Example for 256 px: margin 16 and side (256 - 32) * 21 / 22 ≈ 213.8. The shadow adds one
    // unit (side/21 ≈ 10.2), so badge plus shadow fill the 224 px between the margins.
    const qreal margin = r.height() / 16;
    const qreal side = (r.height() - 2 * margin) * 21 / 22;  // the shadow lies 1/21 below
    drawBadge(p, QRectF(r.center().x() - side / 2, r.top() + margin, side, side));
}

void drawLogo(QPainter &p, const QRectF &r)
{
    // The badge is 21x21 at one pixel in from the corner, which is the size drawBadge's unit is
    // based on.
    const QRectF badge(r.left() + 1, r.top() + 1, 21, 21);
    drawBadge(p, badge);

    const QFont name = uiFont(15, true);
    const QFont rest = uiFont(13);
    const QString first = text("岚川考典");
    const QString second = text(" · 职称考试");
    const qreal x = badge.right() + 6;
    const qreal baseline = r.top() + 17;
    // The name is measured in its own font, so the second part starts exactly where the name ends
    // on the same baseline.
    const qreal w1 = QFontMetricsF(name).horizontalAdvance(first);
    p.setFont(name);
    // Each piece of text is drawn twice: a dark copy one pixel lower as a shadow first, then the
    // coloured text over it.
    p.setPen(colour::black(80));
    p.drawText(QPointF(x, baseline + 1), first);
    p.setPen(Qt::white);
    p.drawText(QPointF(x, baseline), first);
    p.setFont(rest);
    p.setPen(colour::black(70));
    p.drawText(QPointF(x + w1, baseline + 1), second);
    p.setPen(QColor(0xD6, 0xEE, 0xFF));
    p.drawText(QPointF(x + w1, baseline), second);
}

}  // namespace imagegen
