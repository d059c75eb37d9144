// Draws every picture the program shows (backgrounds, buttons, icons) and
// writes them into the folder given on the command line.
//
//   QT_QPA_PLATFORM=offscreen imagegen OUT_DIR
//
// All artwork is drawn here with QPainter; nothing is loaded from disk except
// the "Noto Sans CJK SC" font. The table in catalogue() lists every file.

#include "faces.h"
#include "glyphs.h"
#include "kit.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegion>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace imagegen {
namespace {

// A closed book lying flat, seen from the page-edge side.
void drawLyingBook(QPainter &p, const QRectF &r, const QColor &cover)
{
    const QPainterPath body = rounded(r, 3);
    p.fillPath(body, vertical(r, {{0, cover.lighter(118)}, {1, cover}}));
    const QRectF pages(r.left() + 9, r.top() + 3, r.width() - 12, r.height() - 6);
    p.fillPath(rounded(pages, 1.5), vertical(pages, {{0, QColor(0xFF, 0xFF, 0xFF)}, {1, QColor(0xE4, 0xEE, 0xF7)}}));
    p.setPen(QPen(colour::alpha(cover, 70), 1));
    for (qreal y = pages.top() + 3; y < pages.bottom() - 1; y += 3)
        p.drawLine(QPointF(pages.left() + 2, y), QPointF(pages.right() - 2, y));
    p.fillRect(QRectF(r.left() + 3, r.top() + 2, 2, r.height() - 4), colour::white(70));
}

// The large call-to-action with a round arrow badge on the right.
void drawCallToAction(QPainter &p, const QRectF &r, const QString &caption)
{
    const QRectF body = r.adjusted(4, 3, -4, -8);
    const QPainterPath shape = rounded(body, 10);
    drawSoftShadow(p, shape, 3, colour::alpha(colour::navy, 110), {0, 3});
    p.fillPath(shape, horizontal(body, {{0, QColor(0x2B, 0xB8, 0xF6)}, {1, colour::deep}}));
    const QRectF upper = body.adjusted(1, 1, -1, -body.height() / 2);
    p.fillPath(rounded(upper, 9), vertical(upper, {{0, colour::white(70)}, {1, colour::white(12)}}));
    p.setPen(QPen(colour::white(70), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rounded(body.adjusted(0.5, 0.5, -0.5, -0.5), 9.5));

    const qreal badgeR = body.height() * 0.32;
    const QPointF badge(body.right() - badgeR - 12, body.center().y());
    p.setPen(QPen(colour::white(150), 1.2));
    p.setBrush(colour::white(45));
    p.drawEllipse(badge, badgeR, badgeR);
    drawGlyph(p, Glyph::Arrow, QRectF(badge.x() - badgeR * 0.75, badge.y() - badgeR * 0.75, badgeR * 1.5, badgeR * 1.5),
              Qt::white, 2.4);
    const QRectF textArea(body.left(), body.top(), badge.x() - badgeR - body.left(), body.height());
    drawLabel(p, textArea.translated(6, 0), caption, uiFont(23, true), Qt::white, Qt::AlignCenter, 70);
}

// Tool-bar button: tool band background, highlight per state, icon and caption.
void drawToolButton(QPainter &p, const QRectF &r, const QString &caption, Glyph g, State s)
{
    drawBand(p, r, Band::Tool);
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
    const QPointF shift = s == State::Pressed ? QPointF(1, 1) : QPointF(0, 0);
    const QColor ink = s == State::Normal ? colour::white(238) : Qt::white;
    const QRectF icon = QRectF(r.center().x() - 23, r.top() + 17, 46, 46).translated(shift);
    drawGlyph(p, g, icon.translated(0, 1), colour::black(45), 2.8);
    drawGlyph(p, g, icon, ink, 2.8);
    drawLabel(p, QRectF(r.left(), r.top() + 68, r.width(), 28).translated(shift), caption, uiFont(15), ink,
              Qt::AlignCenter, 70);
}

// Window glyphs drawn on whole pixels so their edges stay sharp at 27x22.
enum class WindowGlyph { Minimize, Maximize, Restore, Close };

void frame(QPainter &p, const QRect &r, const QColor &c, int topThickness)
{
    p.fillRect(QRect(r.left(), r.top(), r.width(), topThickness), c);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
}

void drawWindowGlyph(QPainter &p, const QRectF &box, WindowGlyph g, const QColor &c)
{
    const int cx = int(box.center().x()), cy = int(box.center().y());
    switch (g) {
    case WindowGlyph::Minimize: p.fillRect(QRect(cx - 5, cy + 3, 11, 2), c); break;
    case WindowGlyph::Maximize: frame(p, QRect(cx - 5, cy - 5, 11, 10), c, 2); break;
    case WindowGlyph::Restore: {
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
        const QPointF o(cx + 0.5, cy + 0.5);
        p.drawLine(o + QPointF(-4.6, -4.6), o + QPointF(4.6, 4.6));
        p.drawLine(o + QPointF(4.6, -4.6), o + QPointF(-4.6, 4.6));
        p.restore();
        break;
    }
    }
}

// Title-bar button: normal is the bare glyph (the title bar shows through),
// hover is lighter (red for close), pressed is darker.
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
    const QRectF glyphBox = s == State::Pressed ? r.translated(0, 1) : r;
    if (s == State::Normal)
        drawWindowGlyph(p, glyphBox.translated(0, 1), g, colour::black(50));
    drawWindowGlyph(p, glyphBox, g, Qt::white);
}

// ---------------------------------------------------------------------------
// Message-kind icons (info, warning, error, question)
// ---------------------------------------------------------------------------

enum class Kind { Info, Warning, Error, Question };

void drawKindIcon(QPainter &p, const QRectF &r, Kind k)
{
    const qreal s = r.width();
    const bool large = s >= 48;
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
    p.setPen(QPen(dark.darker(115), s >= 24 ? 1.0 : 0.8));
    p.setBrush(vertical(area, {{0, light}, {1, dark}}));
    p.drawPath(shape);
    if (s >= 24) {
        const QRectF upper =
            k == Kind::Warning ? QRectF(at(0.32, 0.2), at(0.68, 0.5)) : QRectF(at(0.14, 0.06), at(0.86, 0.52));
        QPainterPath sheen;
        sheen.addEllipse(upper);
        p.fillPath(sheen.intersected(shape), vertical(upper, {{0, colour::white(110)}, {1, colour::white(0)}}));
    }

    const QColor mark = Qt::white;
    const qreal stroke = u * (s >= 24 ? 0.12 : 0.15);
    p.setBrush(mark);
    p.setPen(Qt::NoPen);
    switch (k) {
    case Kind::Info:
        p.drawEllipse(at(0.5, 0.28), stroke * 0.62, stroke * 0.62);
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

// ---------------------------------------------------------------------------
// Tree icons (16x16)
// ---------------------------------------------------------------------------

enum class TreeIcon { Folder, Book, Document, SelectedDocument };

void drawTreeIcon(QPainter &p, const QRectF &r, TreeIcon t)
{
    p.save();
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
        for (int y : {7, 9, 11})
            p.fillRect(QRectF(5, y, y == 11 ? 4 : 6, 1), line);
        break;
    }
    }
    p.restore();
}

// ---------------------------------------------------------------------------
// Whole pictures
// ---------------------------------------------------------------------------

void drawSplash(QPainter &p, const QRectF &r)
{
    QLinearGradient bg(r.topLeft(), r.bottomRight());
    bg.setColorAt(0, QColor(0x09, 0x3A, 0x6E));
    bg.setColorAt(0.55, colour::deep);
    bg.setColorAt(1, QColor(0x1B, 0x93, 0xDC));
    p.fillRect(r, bg);

    QRadialGradient glow(QPointF(r.right() - 70, r.top() + 20), 300);
    glow.setColorAt(0, colour::alpha(colour::sky, 120));
    glow.setColorAt(1, colour::alpha(colour::sky, 0));
    p.fillRect(r, glow);

    p.setPen(Qt::NoPen);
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
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(colour::white(16 + 8 * i), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave(lower, lower.top() + 62 + 9 * i, 10 + 3 * i, 420 - 30 * i, 0.8 * i, false));
    }
    p.fillPath(wave(lower, lower.top() + 95, 9, 360, 2.2, true), colour::white(14));

    // Emblem on a luminous disc.
    const QPointF centre(r.left() + 112, r.top() + 122);
    QPainterPath disc;
    disc.addEllipse(centre, 66, 66);
    drawSoftShadow(p, disc, 6, colour::alpha(colour::navy, 120), {0, 4});
    QRadialGradient discFill(centre - QPointF(18, 24), 90);
    discFill.setColorAt(0, colour::white(70));
    discFill.setColorAt(1, colour::white(18));
    p.fillPath(disc, discFill);
    p.setPen(QPen(colour::white(90), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(disc);
    p.setPen(QPen(colour::white(35), 1));
    p.drawEllipse(centre, 74, 74);
    drawEmblem(p, QRectF(centre.x() - 46, centre.y() - 34, 92, 70),
               {Qt::white, colour::white(120), Qt::transparent, QColor(0x7D, 0xD6, 0xFF), true});

    const qreal tx = r.left() + 210;
    QFont title = uiFont(46, true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 5);
    drawLabel(p, QRectF(tx, r.top() + 46, r.width() - tx, 66), text("岚川考典"), title, Qt::white,
              Qt::AlignLeft | Qt::AlignVCenter, 80);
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
    p.fillRect(strip, vertical(strip, {{0, QColor(4, 28, 58, 60)}, {1, QColor(4, 28, 58, 110)}}));
    hairline(p, strip.top(), strip.left(), strip.right() + 1, colour::white(40));
    const QRectF pill(strip.right() - 70, strip.top() + 7, 56, 19);
    p.setPen(QPen(colour::white(140), 1));
    p.setBrush(colour::white(28));
    p.drawPath(rounded(pill.adjusted(0.5, 0.5, -0.5, -0.5), 9));
    drawLabel(p, pill, text("V 1.0"), uiFont(12, true), Qt::white);
}

void drawMessageBody(QPainter &p, const QRectF &r)
{
    p.fillRect(r, vertical(r, {{0, QColor(0xF8, 0xFB, 0xFE)}, {1, QColor(0xEA, 0xF2, 0xFB)}}));
    drawHatch(p, r, colour::alpha(colour::deep, 7), 4);
    p.setOpacity(0.05);
    drawEmblem(p, QRectF(r.right() - 120, r.bottom() - 84, 104, 78),
               {colour::deep, colour::deep, Qt::transparent, colour::deep, false});
    p.setOpacity(1);
    hairline(p, r.top(), r.left(), r.right() + 1, colour::white(255));
    hairline(p, r.bottom() - 1, r.left(), r.right() + 1, colour::paleLine);
}

// The program's badge: the emblem on a rounded blue square, drawn in
// proportion to its size (the logo's 21 pixels, the desktop icon's 256).
void drawBadge(QPainter &p, const QRectF &badge)
{
    const qreal u = badge.width() / 21;  // one pixel of the logo's badge
    p.fillPath(rounded(badge.translated(0, u), 5 * u), colour::black(50));
    p.fillPath(rounded(badge, 5 * u), vertical(badge, {{0, QColor(0x4F, 0xC4, 0xFA)}, {1, QColor(0x14, 0x84, 0xD6)}}));
    p.setPen(QPen(colour::white(120), u));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rounded(badge.adjusted(0.5 * u, 0.5 * u, -0.5 * u, -0.5 * u), 4.5 * u));
    drawEmblem(p, badge.adjusted(3 * u, 4 * u, -3 * u, -4 * u),
               {Qt::white, colour::white(150), Qt::transparent, colour::deep, false});
}

// The desktop's icon of the program: the badge with room for its shadow.
void drawAppIcon(QPainter &p, const QRectF &r)
{
    const qreal margin = r.height() / 16;
    const qreal side = (r.height() - 2 * margin) * 21 / 22;  // the shadow lies 1/21 below
    drawBadge(p, QRectF(r.center().x() - side / 2, r.top() + margin, side, side));
}

void drawLogo(QPainter &p, const QRectF &r)
{
    const QRectF badge(r.left() + 1, r.top() + 1, 21, 21);
    drawBadge(p, badge);

    const QFont name = uiFont(15, true);
    const QFont rest = uiFont(13);
    const QString first = text("岚川考典");
    const QString second = text(" · 职称考试");
    const qreal x = badge.right() + 6;
    const qreal baseline = r.top() + 17;
    const qreal w1 = QFontMetricsF(name).horizontalAdvance(first);
    p.setFont(name);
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

void drawHomeBack(QPainter &p, const QRectF &r)
{
    p.fillRect(r, vertical(r, {{0, QColor(0xF7, 0xFB, 0xFE)}, {1, QColor(0xEC, 0xF4, 0xFC)}}));

    // Left illustration area.
    const QRectF left(r.left(), r.top(), 214, r.height());
    p.fillRect(left, vertical(left, {{0, QColor(0xDD, 0xEE, 0xFC)}, {1, QColor(0xEE, 0xF6, 0xFE)}}));
    QRadialGradient halo(QPointF(left.center().x(), left.top() + 150), 150);
    halo.setColorAt(0, colour::white(200));
    halo.setColorAt(1, colour::white(0));
    p.fillRect(left, halo);
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col) {
            p.setBrush(colour::alpha(colour::sky, 40));
            p.drawEllipse(QPointF(left.left() + 18 + col * 11, left.top() + 18 + row * 11), 1.6, 1.6);
        }
    const QRectF waves(left.left(), left.bottom() - 150, left.width(), 150);
    p.fillPath(wave(waves, waves.top() + 58, 10, 260, 0.6, true), colour::alpha(colour::sky, 26));
    p.fillPath(wave(waves, waves.top() + 82, 12, 220, 2.4, true), colour::alpha(colour::deep, 22));
    p.fillPath(wave(waves, waves.top() + 108, 9, 300, 4.0, true), colour::alpha(colour::deep, 30));
    p.fillRect(QRectF(left.right(), r.top(), 1, r.height()), colour::paleLine);
    p.fillRect(QRectF(left.right() + 1, r.top(), 1, r.height()), colour::white(200));

    // Right column card, centred on the column of 206-pixel buttons at x = 752.
    const qreal cardWidth = 262;
    const QRectF card(752 + (206 - cardWidth) / 2, r.top() + 16, cardWidth, r.height() - 33);
    const QPainterPath cardShape = rounded(card, 8);
    drawSoftShadow(p, cardShape, 5, colour::alpha(colour::navy, 45), {0, 3});
    p.fillPath(cardShape, vertical(card, {{0, QColor(0xFF, 0xFF, 0xFF)}, {1, QColor(0xF4, 0xF9, 0xFE)}}));
    p.setPen(QPen(colour::paleLine, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rounded(card.adjusted(0.5, 0.5, -0.5, -0.5), 7.5));
    const QRectF cap(card.left(), card.top(), card.width(), 4);
    p.save();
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
    QRadialGradient backdrop(c + QPointF(0, 6), 80);
    backdrop.setColorAt(0, colour::alpha(colour::sky, 60));
    backdrop.setColorAt(0.7, colour::alpha(colour::sky, 25));
    backdrop.setColorAt(1, colour::alpha(colour::sky, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(backdrop);
    p.drawEllipse(c + QPointF(0, 6), 80, 74);

    // The emblem's pulse baseline continues outwards and fades at both ends.
    const QRectF emblem(r.left() + 46, r.top() + 54, 96, 62);
    const qreal pulseY = emblem.top() + 0.2 * emblem.height();
    const QRectF trail(r.left() + 6, pulseY - 1, r.width() - 12, 2);
    p.fillRect(trail, horizontal(trail, {{0, colour::alpha(colour::sky, 0)},
                                         {0.3, colour::sky},
                                         {0.7, colour::sky},
                                         {1, colour::alpha(colour::sky, 0)}}));

    const QRectF book1(r.left() + 38, r.top() + 128, 108, 17);
    const QRectF book2(r.left() + 48, r.top() + 110, 94, 17);
    drawSoftShadow(p, rounded(book1, 3), 3, colour::alpha(colour::navy, 70), {0, 3});
    drawLyingBook(p, book1, colour::deep);
    drawLyingBook(p, book2, QColor(0x1B, 0x9A, 0xE4));
    drawEmblem(p, emblem, {Qt::white, QColor(0xC9, 0xDF, 0xF3), QColor(0x7F, 0xB3, 0xE2), colour::deep, true});

    // Small plus marks as a light medical accent.
    p.setPen(QPen(colour::alpha(colour::sky, 170), 2, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF &q : {QPointF(30, 36), QPointF(152, 30), QPointF(160, 108)}) {
        const QPointF a = q + r.topLeft();
        p.drawLine(a - QPointF(4, 0), a + QPointF(4, 0));
        p.drawLine(a - QPointF(0, 4), a + QPointF(0, 4));
    }
}

void drawSideColumn(QPainter &p, const QRectF &r)
{
    p.fillRect(r, vertical(r, {{0, QColor(0xF1, 0xF7, 0xFE)}, {1, QColor(0xDF, 0xEE, 0xFB)}}));
    drawHatch(p, r, colour::alpha(colour::deep, 6), 4);
    const QRectF foot(r.left(), r.bottom() - 140, r.width(), 140);
    p.fillPath(wave(foot, foot.top() + 70, 9, 220, 0.5, true), colour::alpha(colour::sky, 22));
    p.fillPath(wave(foot, foot.top() + 92, 8, 180, 2.6, true), colour::alpha(colour::deep, 18));
    p.fillRect(QRectF(r.left(), r.top(), 1, r.height()), QColor(0xC4, 0xDA, 0xEE));
    p.fillRect(QRectF(r.left() + 1, r.top(), 1, r.height()), colour::white(200));
}

void drawSeparator(QPainter &p, const QRectF &r)
{
    p.fillRect(r, horizontal(r, {{0, colour::alpha(colour::deep, 0)},
                                 {0.15, QColor(0xB9, 0xD3, 0xEB)},
                                 {0.85, QColor(0xB9, 0xD3, 0xEB)},
                                 {1, colour::alpha(colour::deep, 0)}}));
}

// Label + value on one row; the value is in the brand blue.
void drawInfoRow(QPainter &p, const QRectF &r, const QString &label, const QString &value)
{
    const QFont f = uiFont(15);
    const qreal w = QFontMetricsF(f).horizontalAdvance(label);
    drawLabel(p, QRectF(r.left() + 2, r.top(), w + 2, r.height()), label, f, colour::grey,
              Qt::AlignLeft | Qt::AlignVCenter);
    drawLabel(p, QRectF(r.left() + 2 + w, r.top(), r.width() - w - 2, r.height()), value, f, colour::deep,
              Qt::AlignLeft | Qt::AlignVCenter);
}

// ---------------------------------------------------------------------------
// Notes and error-feedback windows, 997x514. Their controls lie on top: the
// question page in a panel at (7, 6, 982, 289), the borderless edit box, the
// feedback window's check boxes and the buttons at the bottom right.
// ---------------------------------------------------------------------------

// The light face both windows share, with a faint emblem at the bottom left.
void drawStudyFace(QPainter &p, const QRectF &r)
{
    p.fillRect(r, vertical(r, {{0, QColor(0xF7, 0xFB, 0xFE)}, {1, QColor(0xE6, 0xF0, 0xFA)}}));
    drawHatch(p, r, colour::alpha(colour::deep, 6), 4);
    drawSoftShadow(p, rounded(QRectF(7, 6, 982, 289), 2), 4, colour::alpha(colour::navy, 40), {0, 2});
    const QRectF foot(r.left(), r.bottom() - 70, r.width(), 70);
    p.fillPath(wave(foot, foot.top() + 40, 6, 420, 0.8, true), colour::alpha(colour::sky, 16));
    p.fillPath(wave(foot, foot.top() + 52, 5, 360, 2.6, true), colour::alpha(colour::deep, 12));
    p.setOpacity(0.08);
    drawEmblem(p, QRectF(r.left() + 16, r.bottom() - 42, 46, 34),
               {colour::deep, colour::deep, Qt::transparent, colour::deep, false});
    p.setOpacity(1);
}

// A white field with a pale frame and a sky line on top, behind a borderless control.
void drawField(QPainter &p, const QRectF &box)
{
    const QRectF outline = box.adjusted(-1, -1, 1, 1);
    p.fillRect(outline, colour::paleLine);
    p.fillRect(box, Qt::white);
    hairline(p, outline.top(), outline.left(), outline.right(), colour::sky);
}

void drawNotesBack(QPainter &p, const QRectF &r)
{
    drawStudyFace(p, r);
    drawField(p, QRectF(9, 303, 979, 165));  // Memo1
}

void drawGroupCaption(QPainter &p, qreal left, const QString &caption)
{
    p.fillRect(QRectF(left, 305, 3, 14), colour::sky);
    drawLabel(p, QRectF(left + 8, 300, 300, 24), caption, uiFont(14, true), colour::deep,
              Qt::AlignLeft | Qt::AlignVCenter);
}

void drawFeedbackBack(QPainter &p, const QRectF &r)
{
    drawStudyFace(p, r);
    drawGroupCaption(p, 10, text("其他错误反馈"));
    drawGroupCaption(p, 499, text("错误的附加说明"));
    drawField(p, QRectF(10, 326, 482, 113));
    drawField(p, QRectF(499, 326, 489, 113));  // Memo1

    // The captions of the check boxes, five rows in two columns; each box is
    // 16x16 at (column left, 330 + row * 22) and its caption starts 22 pixels
    // to the right of it.
    const char *captions[] = {"试题图片不显示",     "试题不在考试大纲范围内", "试题不属于本学科",
                              "试题过于陈旧",       "试题有错别字",           "解题思路与题干不符",
                              "解题思路图片不显示", "解题思路与答案相互矛盾", "解题思路有错别字",
                              "试题与其他试题重复"};
    const qreal columnLefts[] = {20, 256};
    for (int i = 0; i < 10; ++i) {
        const QRectF caption(columnLefts[i / 5] + 22, 330 + i % 5 * 22 - 3, 215, 22);
        drawLabel(p, caption, text(captions[i]), uiFont(13), colour::ink, Qt::AlignLeft | Qt::AlignVCenter);
    }
    drawLabel(p, QRectF(9, 446, 979, 24),
              text("感谢您的反馈！您报告的问题我们会认真核实处理，并在今后的升级中加以更正。"), uiFont(13),
              colour::grey, Qt::AlignCenter);
}

// ---------------------------------------------------------------------------
// Backup and restore windows, 400x200 and 398x199. Their controls lie on top:
// the path box at (92, 33, 259, 21), the browse button at (355, 30) and the
// buttons 确定 and 取消 along the bottom from x = 233.
// ---------------------------------------------------------------------------

// The light face of the small tool windows: a pale gradient under a fine
// hatch, and at the foot a hairline over a soft wave and a faint emblem.
void drawToolFace(QPainter &p, const QRectF &r)
{
    p.fillRect(r, vertical(r, {{0, QColor(0xF7, 0xFB, 0xFE)}, {1, QColor(0xE6, 0xF0, 0xFA)}}));
    drawHatch(p, r, colour::alpha(colour::deep, 6), 4);
    hairline(p, r.bottom() - 34, r.left() + 12, r.right() - 12, colour::paleLine);
    const QRectF foot(r.left(), r.bottom() - 34, r.width(), 34);
    p.fillPath(wave(foot, foot.top() + 22, 4, 200, 0.8, true), colour::alpha(colour::sky, 14));
    p.setOpacity(0.10);
    drawEmblem(p, QRectF(r.left() + 14, r.bottom() - 28, 30, 22),
               {colour::deep, colour::deep, Qt::transparent, colour::deep, false});
    p.setOpacity(1);
}

void drawDataFileBack(QPainter &p, const QRectF &r, const QString &pathLabel, const QStringList &hints)
{
    drawToolFace(p, r);
    const QRectF cap(r.left(), r.top(), r.width(), 3);
    p.fillRect(cap, horizontal(cap, {{0, colour::sky}, {1, colour::deep}}));
    drawLabel(p, QRectF(14, 33, 76, 21), pathLabel, uiFont(13), colour::ink, Qt::AlignRight | Qt::AlignVCenter);

    // The hints, each with a small sky bullet, between the path box and the buttons.
    for (int i = 0; i < hints.size(); ++i) {
        const qreal y = 72 + i * 24;
        p.setPen(Qt::NoPen);
        p.setBrush(colour::sky);
        p.drawEllipse(QPointF(26, y + 10), 2.5, 2.5);
        drawLabel(p, QRectF(34, y, r.width() - 48, 20), hints[i], uiFont(12), colour::grey,
                  Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// ---------------------------------------------------------------------------
// Search window, 450x244: below the 34-pixel title bar a face of 450x210
// under the label at (24, 23), the phrase box at (40, 62, 373, 21), the three
// check boxes at y = 110 and the two buttons at y = 151 (face coordinates).
// ---------------------------------------------------------------------------

void drawSearchBack(QPainter &p, const QRectF &r)
{
    drawToolFace(p, r);
    drawField(p, QRectF(40, 62, 373, 21));
    hairline(p, 100, r.left() + 24, r.right() - 24, colour::paleLine);
}

// ---------------------------------------------------------------------------
// Mock exam windows: the login and candidate screens look like an examination
// hall's, with the controls on top of the pictures.
// ---------------------------------------------------------------------------

// Rows of desks with monitors seen from the back of the hall, on a floor grid.
void drawHallFloor(QPainter &p, const QRectF &r)
{
    const QPointF vanish(r.center().x(), r.top() + r.height() * 0.55);
    const qreal floorTop = r.top() + r.height() * 0.62;
    p.save();
    p.setClipRect(QRectF(r.left(), floorTop, r.width(), r.bottom() - floorTop));
    p.setPen(QPen(colour::white(16), 1));
    for (int i = -12; i <= 12; ++i)
        p.drawLine(vanish, QPointF(r.center().x() + i * r.width() / 8, r.bottom() + 40));
    for (qreal t = 0.08; t < 1; t *= 1.45) {
        const qreal y = floorTop + (r.bottom() - floorTop) * t;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
    p.restore();
    // Three rows of desks, nearer rows larger.
    for (int row = 0; row < 3; ++row) {
        const qreal scale = 0.55 + row * 0.3;
        const qreal y = floorTop + 18 + row * row * 34 + row * 40;
        const int desks = 9 - row * 2;
        const qreal pitch = r.width() / (desks + 1) * (0.7 + row * 0.12);
        const qreal x0 = r.center().x() - pitch * (desks - 1) / 2;
        for (int d = 0; d < desks; ++d) {
            const qreal x = x0 + d * pitch;
            const QRectF desk(x - 46 * scale, y + 30 * scale, 92 * scale, 8 * scale);
            const QRectF screen(x - 24 * scale, y, 48 * scale, 30 * scale);
            p.fillPath(rounded(desk, 2 * scale), colour::white(26 + row * 6));
            p.fillPath(rounded(screen, 3 * scale), colour::white(30 + row * 8));
            p.fillRect(screen.adjusted(3 * scale, 3 * scale, -3 * scale, -5 * scale), colour::alpha(colour::sky, 40));
        }
    }
}

void drawExamHallBack(QPainter &p, const QRectF &r)
{
    p.fillRect(r, vertical(r, {{0, QColor(0x08, 0x33, 0x63)}, {0.55, colour::deep}, {1, QColor(0x1D, 0x84, 0xD2)}}));
    QRadialGradient light(QPointF(r.center().x(), r.top() - 60), r.width() * 0.6);
    light.setColorAt(0, colour::white(70));
    light.setColorAt(1, colour::white(0));
    p.fillRect(r, light);
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 9; ++col) {
            p.setBrush(colour::white(18));
            p.drawEllipse(QPointF(r.left() + 40 + col * 16, r.top() + 40 + row * 16), 1.8, 1.8);
            p.drawEllipse(QPointF(r.right() - 40 - col * 16, r.top() + 40 + row * 16), 1.8, 1.8);
        }
    drawHallFloor(p, r);
}

// A white card with a soft shadow and a coloured head strip holding its title.
QRectF drawCard(QPainter &p, const QRectF &r, const QString &title, Glyph g)
{
    const QRectF card = r.adjusted(6, 4, -6, -8);
    const QPainterPath shape = rounded(card, 8);
    drawSoftShadow(p, shape, 5, colour::black(70), {0, 3});
    p.fillPath(shape, vertical(card, {{0, QColor(0xFF, 0xFF, 0xFF)}, {1, QColor(0xF2, 0xF7, 0xFD)}}));
    const QRectF head(card.left(), card.top(), card.width(), 36);
    p.save();
    p.setClipPath(shape);
    p.fillRect(head, horizontal(head, {{0, colour::deep}, {1, colour::sky}}));
    p.restore();
    qreal x = head.left() + 16;
    if (g != Glyph::None) {
        drawGlyph(p, g, QRectF(x, head.center().y() - 10, 20, 20), Qt::white, 1.8);
        x += 28;
    }
    drawLabel(p, QRectF(x, head.top(), head.width() - x, head.height()), title, uiFont(16, true), Qt::white,
              Qt::AlignLeft | Qt::AlignVCenter, 50);
    return card;
}

void drawExamLoginTop(QPainter &p, const QRectF &r)
{
    // The heading band: the heading label lies on its middle.
    const QRectF band(r.left() + 2, r.top() + 4, r.width() - 4, 116);
    p.fillPath(rounded(band, 10), vertical(band, {{0, colour::white(46)}, {1, colour::white(12)}}));
    p.setPen(QPen(colour::white(70), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rounded(band.adjusted(0.5, 0.5, -0.5, -0.5), 9.5));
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
    drawSoftShadow(p, shape, 5, colour::black(80), {0, 3});
    p.fillPath(shape, vertical(card, {{0, QColor(0xFF, 0xFF, 0xFF)}, {1, QColor(0xEE, 0xF5, 0xFC)}}));
    const QPointF badge(card.left() + 70, card.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(QRectF(badge - QPointF(36, 36), QSizeF(72, 72)), {{0, colour::sky}, {1, colour::deep}}));
    p.drawEllipse(badge, 36, 36);
    drawGlyph(p, Glyph::Monitor, QRectF(badge - QPointF(22, 22), QSizeF(44, 44)), Qt::white, 3);
    drawLabel(p, QRectF(card.left() + 122, card.top() + 30, 180, 34), text("考生登录"), uiFont(24, true), colour::deep,
              Qt::AlignLeft | Qt::AlignVCenter);
    drawLabel(p, QRectF(card.left() + 122, card.top() + 66, 180, 24), text("核对准考证号后登录考场"), uiFont(13),
              colour::grey, Qt::AlignLeft | Qt::AlignVCenter);
    p.fillRect(QRectF(card.left() + 290, card.top() + 22, 1, card.height() - 44), colour::paleLine);
}

// A card of numbered lines under a title.
void drawNumberedCard(QPainter &p, const QRectF &r, const QString &title, Glyph g, const QStringList &lines,
                      bool joined)
{
    const QRectF card = drawCard(p, r, title, g);
    const qreal pitch = (card.height() - 56) / lines.size();
    for (int i = 0; i < lines.size(); ++i) {
        const QPointF dot(card.left() + 30, card.top() + 48 + pitch * (i + 0.5));
        if (joined && i + 1 < lines.size())
            p.fillRect(QRectF(dot.x() - 1, dot.y(), 2, pitch), colour::alpha(colour::sky, 90));
        p.setPen(Qt::NoPen);
        p.setBrush(joined ? colour::sky : colour::alpha(colour::deep, 30));
        p.drawEllipse(dot, 10, 10);
        drawLabel(p, QRectF(dot - QPointF(10, 10), QSizeF(20, 20)), QString::number(i + 1), uiFont(12, true),
                  joined ? Qt::white : colour::deep);
        drawLabel(p, QRectF(dot.x() + 18, dot.y() - 12, card.width() - 60, 24), lines.at(i), uiFont(14), colour::ink,
                  Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void drawExamNotice(QPainter &p, const QRectF &r)
{
    drawNumberedCard(p, r, text("考生须知"), Glyph::Scroll,
                     {text("提前十五分钟进入考场，对号入座。"), text("核对屏幕上的考生信息，无误后开始。"),
                      text("每部分答完后，方可进入下一部分。"), text("考试时间到，系统自动交卷。")},
                     false);
}

void drawExamSteps(QPainter &p, const QRectF &r)
{
    drawNumberedCard(p, r, text("考试流程"), Glyph::Arrow,
                     {text("输入准考证号，登录考场"), text("核对考生信息，选择职称"), text("开始考试，逐题作答"),
                      text("交卷后查看成绩与答案")},
                     true);
}

// A line with a caption in a pill, under the candidate screen's heading.
void drawExamRibbon(QPainter &p, const QRectF &r)
{
    const qreal y = r.center().y();
    const QRectF line(r.left(), y, r.width(), 1);
    p.fillRect(line, horizontal(line, {{0, colour::white(0)}, {0.5, colour::white(170)}, {1, colour::white(0)}}));
    const QRectF pill(r.center().x() - 84, r.top() + 5, 168, r.height() - 10);
    p.setPen(QPen(colour::white(120), 1));
    p.setBrush(colour::alpha(colour::navy, 200));
    p.drawPath(rounded(pill.adjusted(0.5, 0.5, -0.5, -0.5), pill.height() / 2));
    QFont f = uiFont(15, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    drawLabel(p, pill, text("考生信息确认"), f, Qt::white);
}

// The candidate's photo: a framed silhouette.
void drawExamPhoto(QPainter &p, const QRectF &r)
{
    const QRectF frame = r.adjusted(1, 1, -1, -1);
    p.fillRect(r, Qt::white);
    p.fillRect(frame, vertical(frame, {{0, QColor(0xE4, 0xEF, 0xFA)}, {1, QColor(0xC9, 0xDD, 0xF0)}}));
    const qreal u = frame.width() / 150;
    const QPointF head(frame.center().x(), frame.top() + frame.height() * 0.36);
    QPainterPath person;
    person.addEllipse(head, 30 * u, 34 * u);
    QPainterPath body;
    body.moveTo(frame.left() + 18 * u, frame.bottom());
    body.cubicTo(QPointF(frame.left() + 20 * u, head.y() + 50 * u), QPointF(frame.right() - 20 * u, head.y() + 50 * u),
                 QPointF(frame.right() - 18 * u, frame.bottom()));
    body.closeSubpath();
    p.fillPath(person.united(body), QColor(0x8F, 0xAE, 0xCB));
    p.setPen(QPen(QColor(0x9F, 0xBC, 0xD8), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

// The candidate card: rows of 25 pixels from y = 44, the labels lying on them.
void drawExamCard(QPainter &p, const QRectF &r)
{
    const QRectF card = drawCard(p, r, text("考生信息"), Glyph::None);
    for (int i = 1; i < 11; ++i)
        hairline(p, card.top() + 40 + 25 * i, card.left() + 14, card.right() - 14, colour::paleLine);
    p.setOpacity(0.045);
    drawEmblem(p, QRectF(card.right() - 130, card.bottom() - 110, 120, 90),
               {colour::deep, colour::deep, Qt::transparent, colour::deep, false});
    p.setOpacity(1);
}

// The light strip of the exam window's header, with a faint emblem on the right.
void drawExamHeader(QPainter &p, const QRectF &r)
{
    p.fillRect(r, vertical(r, {{0, QColor(0xF6, 0xFA, 0xFE)}, {1, QColor(0xE0, 0xEC, 0xF8)}}));
    drawHatch(p, r, colour::alpha(colour::deep, 6), 4);
    p.fillRect(QRectF(r.left(), r.bottom() - 2, r.width(), 2), horizontal(r, {{0, colour::deep}, {1, colour::sky}}));
    p.setOpacity(0.08);
    drawEmblem(p, QRectF(r.right() - 90, r.top() + 8, 66, 48),
               {colour::deep, colour::deep, Qt::transparent, colour::deep, false});
    p.setOpacity(1);
}

// Behind the exam's page: a quiet blue-grey surface.
void drawExamPaper(QPainter &p, const QRectF &r)
{
    p.fillRect(r, vertical(r, {{0, QColor(0xE8, 0xF0, 0xF8)}, {1, QColor(0xDC, 0xE8, 0xF4)}}));
    drawHatch(p, r, colour::alpha(colour::deep, 5), 4);
}

// ---------------------------------------------------------------------------
// The table of pictures
// ---------------------------------------------------------------------------

using Painter = std::function<void(QPainter &, const QRectF &)>;

struct Picture {
    std::string file;  // suffix picks the format: .jpg, .png or .ico
    QSize size;        // for .ico the largest size; a 16x16 copy is added
    Painter draw;
};

Painter band(Band b)
{
    return [b](QPainter &p, const QRectF &r) { drawBand(p, r, b); };
}
Painter pushButton(const Face &f, const char *caption, int px, Glyph g = Glyph::None)
{
    return [f, s = text(caption), px, g](QPainter &p, const QRectF &r) { drawPushButton(p, r, f, s, px, g); };
}
Painter callToAction(const char *caption)
{
    return [s = text(caption)](QPainter &p, const QRectF &r) { drawCallToAction(p, r, s); };
}
Painter kindIcon(Kind k)
{
    return [k](QPainter &p, const QRectF &r) { drawKindIcon(p, r, k); };
}
Painter treeIcon(TreeIcon t)
{
    return [t](QPainter &p, const QRectF &r) { drawTreeIcon(p, r, t); };
}
Painter titleButton(WindowGlyph g, State s)
{
    return [g, s](QPainter &p, const QRectF &r) { drawTitleButton(p, r, g, s); };
}
Painter toolButton(const char *caption, Glyph g, State s)
{
    return [c = text(caption), g, s](QPainter &p, const QRectF &r) { drawToolButton(p, r, c, g, s); };
}
Painter label(const char *s, int px, Qt::Alignment align)
{
    return
        [t = text(s), px, align](QPainter &p, const QRectF &r) { drawLabel(p, r, t, uiFont(px), colour::grey, align); };
}
Painter dataFileBack(const char *pathLabel, std::initializer_list<const char *> hints)
{
    QStringList lines;
    for (const char *h : hints)
        lines << text(h);
    return [l = text(pathLabel), lines](QPainter &p, const QRectF &r) { drawDataFileBack(p, r, l, lines); };
}
Painter infoRow(const char *l, const char *v)
{
    return [l = text(l), v = text(v)](QPainter &p, const QRectF &r) { drawInfoRow(p, r, l, v); };
}

std::vector<Picture> catalogue()
{
    const auto leftMid = Qt::AlignLeft | Qt::AlignVCenter;
    std::vector<Picture> list{
        {"Splash.jpg", {523, 285}, drawSplash},
        {"AppIcon.png", {256, 256}, drawAppIcon},

        // Message box
        {"MsgBand.png", {477, 33}, band(Band::Message)},
        {"MsgBody.png", {477, 161}, drawMessageBody},
        {"MsgYes.png", {120, 35}, pushButton(kBlueFace, "是", 15)},
        {"MsgNo.png", {120, 35}, pushButton(kBlueFace, "否", 15)},
        {"MsgCancel.png", {120, 35}, pushButton(kWhiteFace, "取消", 15)},
        {"MsgClose.png", {27, 22}, titleButton(WindowGlyph::Close, State::Hover)},
        {"MInfo.ico", {32, 32}, kindIcon(Kind::Info)},
        {"MInfo.png", {64, 64}, kindIcon(Kind::Info)},
        {"MWarning.ico", {32, 32}, kindIcon(Kind::Warning)},
        {"MWarning.png", {64, 64}, kindIcon(Kind::Warning)},
        {"MError.ico", {32, 32}, kindIcon(Kind::Error)},
        {"MError.png", {64, 64}, kindIcon(Kind::Error)},
        {"MQuestion.ico", {32, 32}, kindIcon(Kind::Question)},
        {"MQuestion.png", {64, 64}, kindIcon(Kind::Question)},

        // Main window frame
        {"MainTitle.jpg", {1033, 34}, band(Band::Title)},
        {"Logo.png", {183, 23}, drawLogo},
        {"MainTool.jpg", {1033, 113}, band(Band::Tool)},
        {"MainBottom.jpg", {1033, 33}, band(Band::Bottom)},
        {"max1.png", {27, 22}, titleButton(WindowGlyph::Maximize, State::Normal)},
        {"max2.png", {27, 22}, titleButton(WindowGlyph::Restore, State::Normal)},

        // Home panel
        {"HomeBack.jpg", {1033, 526}, drawHomeBack},
        {"on_line_problem.png", {206, 35}, pushButton(kBlueFace, "在线题库", 15, Glyph::Books)},
        {"Img_phone.png", {206, 35}, pushButton(kBlueFace, "官方网站", 15, Glyph::Globe)},
        {"img_study_notes.png", {206, 35}, pushButton(kBlueFace, "学习笔记", 15, Glyph::Notebook)},
        {"Image1.png", {206, 35}, pushButton(kBlueFace, "数据备份", 15, Glyph::Backup)},
        {"Image12.png", {206, 35}, pushButton(kBlueFace, "数据恢复", 15, Glyph::Restore)},
        {"img_study_stats.png", {206, 35}, pushButton(kBlueFace, "学习统计", 15, Glyph::Chart)},
        {"Image14.png", {82, 26}, pushButton(kOutlineFace, "访问官网", 12)},
        {"Image15.png", {82, 26}, pushButton(kOutlineFace, "在线客服", 12)},
        {"Img_Mnks.png", {261, 68}, callToAction("进入题库练习")},
        {"HomeLine.png", {485, 1}, drawSeparator},
        {"HomeWords.png", {150, 30}, label("距离考试还有", 19, leftMid)},
        {"HomeDays.png", {30, 30}, label("天", 19, Qt::AlignCenter)},
        {"Image6.png", {180, 160}, drawDecoration},
        {"Image7.png", {360, 30}, infoRow("官方网站：", "www.lanchuan.example")},
        {"Image8.png", {360, 30}, infoRow("客服热线：", "400-000-0000")},

        // Tree icons
        {"Tree0.png", {16, 16}, treeIcon(TreeIcon::Folder)},
        {"Tree1.png", {16, 16}, treeIcon(TreeIcon::Book)},
        {"Tree2.png", {16, 16}, treeIcon(TreeIcon::Document)},
        {"Tree3.png", {16, 16}, treeIcon(TreeIcon::SelectedDocument)},

        // Practice window
        {"ProblemTitle.jpg", {1050, 34}, band(Band::Title)},
        {"ProblemSide.jpg", {220, 678}, drawSideColumn},

        // Notes and error-feedback windows
        {"NotesBack.jpg", {997, 514}, drawNotesBack},
        {"FeedbackBack.jpg", {997, 514}, drawFeedbackBack},

        // Backup and restore windows
        {"DataBakBack.jpg",
         {400, 200},
         dataFileBack("备份路径：", {"备份保存您的收藏、笔记、错题、考试记录和考试日期。",
                                     "备份文件名以“岚川考典医药软件数据备份”开头，请妥善保存。"})},
        {"DataHuiFBack.jpg",
         {398, 199},
         dataFileBack("恢复路径：", {"请选择本软件备份的文件，恢复后收藏和笔记随之还原。",
                                     "恢复会替换当前数据，所选文件若不是备份则不做改动。"})},
        {"Browse.png", {16, 16}, treeIcon(TreeIcon::Folder)},

        // Search window
        {"SearchTitle.jpg", {450, 34}, band(Band::Title)},
        {"SearchBack.jpg", {450, 210}, drawSearchBack},

        // Mock exam: login and candidate screens
        {"ExamHallBack.jpg", {1280, 800}, drawExamHallBack},
        {"ExamLoginTop.png", {760, 270}, drawExamLoginTop},
        {"ExamNotice.png", {389, 230}, drawExamNotice},
        {"ExamSteps.png", {370, 230}, drawExamSteps},
        {"ExamLogin.png", {100, 34}, pushButton(kBlueFace, "登录考场", 15)},
        {"ExamLeave.png", {100, 34}, pushButton(kWhiteFace, "退出考场", 15)},
        {"ExamRibbon.png", {656, 40}, drawExamRibbon},
        {"ExamPhoto.png", {150, 190}, drawExamPhoto},
        {"ExamCard.png", {434, 330}, drawExamCard},
        {"ExamRelogin.png", {110, 40}, pushButton(kWhiteFace, "重新登录", 16)},
        {"ExamStart.png", {110, 40}, pushButton(kBlueFace, "开始考试", 16)},

        // Mock exam: the exam window
        {"ExamTitle.jpg", {1033, 34}, band(Band::Title)},
        {"ExamHeader.jpg", {1033, 66}, drawExamHeader},
        {"ExamPaper.jpg", {800, 600}, drawExamPaper},
        {"ExamSide.jpg", {250, 678}, drawSideColumn},
        {"ExamBottom.jpg", {1033, 56}, band(Band::Bottom)},
        {"ExamPrev.png", {86, 34}, pushButton(kWhiteFace, "上一题", 15, Glyph::Back)},
        {"ExamNext.png", {86, 34}, pushButton(kWhiteFace, "下一题", 15, Glyph::Arrow)},
        {"ExamCalc.png", {86, 34}, pushButton(kWhiteFace, "计算器", 15, Glyph::Calculator)},
        {"ExamHandIn.png", {86, 34}, pushButton(kHandInFace, "交卷", 15, Glyph::Pen)},

        // Mock exam: the score window
        {"KnowledgeTitle.jpg", {553, 34}, band(Band::Title)},
        {"KnowledgeBadge.png", {22, 22}, [](QPainter &p, const QRectF &r) { drawBadge(p, r.adjusted(0, 0, -1, -1)); }},
        {"KnowledgeReview.png", {150, 30}, pushButton(kBlueFace, "查看试卷答题情况", 13)},
    };

    // Tool-bar buttons, 110x113: NAME_1 normal, NAME_2 hover, NAME_3 pressed.
    const struct {
        const char *name;
        const char *caption;
        Glyph glyph;
    } tools[] = {
        {"Img_HomePage", "首页", Glyph::Home},
        {"Img_KaoSTK", "考试题库", Glyph::Books},
        {"Img_KaoSTG", "考试大纲", Glyph::Scroll},
        {"Img_MySC", "我的收藏", Glyph::Star},
        {"ImgPeopleMachine", "模拟考试", Glyph::Monitor},
        {"Img_ProblemSearch", "试题搜索", Glyph::Magnifier},
        {"Img_ErrorProblem", "错题集", Glyph::WrongSheet},
        {"Img_SoftUpdate", "软件升级", Glyph::Update},
    };
    for (const auto &t : tools)
        for (State s : {State::Normal, State::Hover, State::Pressed})
            list.push_back({std::string(t.name) + "_" + std::to_string(int(s)) + ".jpg",
                            {110, 113},
                            toolButton(t.caption, t.glyph, s)});

    // Title-bar buttons, 27x22: _1 normal (transparent png), _2 hover, _3 pressed.
    const struct {
        const char *name;
        WindowGlyph glyph;
    } titles[] = {
        {"imgMin", WindowGlyph::Minimize}, {"imgMax", WindowGlyph::Maximize}, {"imgClose", WindowGlyph::Close}};
    for (const auto &t : titles)
        for (State s : {State::Normal, State::Hover, State::Pressed})
            list.push_back({std::string(t.name) + "_" + std::to_string(int(s)) + (s == State::Normal ? ".png" : ".jpg"),
                            {27, 22},
                            titleButton(t.glyph, s)});
    return list;
}

// ---------------------------------------------------------------------------
// Rendering and writing
// ---------------------------------------------------------------------------

QImage render(const Picture &pic, QSize size, bool opaque)
{
    QImage img(size, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    img.fill(opaque ? Qt::white : Qt::transparent);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    pic.draw(p, QRectF(QPointF(0, 0), QSizeF(size)));
    return img;
}

// Qt's ico writer stores one image per file; this joins several such files
// into one icon directory so the .ico carries every size.
QByteArray joinIcoFiles(const std::vector<QByteArray> &singles)
{
    const int headerSize = 6, entrySize = 16;
    QByteArray dir(headerSize, '\0'), data;
    qToLittleEndian<quint16>(1, dir.data() + 2);
    qToLittleEndian<quint16>(quint16(singles.size()), dir.data() + 4);
    quint32 offset = quint32(headerSize + entrySize * singles.size());
    for (const QByteArray &one : singles) {
        if (one.size() < headerSize + entrySize || qFromLittleEndian<quint16>(one.constData() + 4) != 1)
            return {};
        QByteArray entry = one.mid(headerSize, entrySize);
        const quint32 bytes = qFromLittleEndian<quint32>(entry.constData() + 8);
        const quint32 at = qFromLittleEndian<quint32>(entry.constData() + 12);
        if (at + bytes > quint32(one.size()))
            return {};
        qToLittleEndian<quint32>(offset, entry.data() + 12);
        dir += entry;
        data += one.mid(int(at), int(bytes));
        offset += bytes;
    }
    return dir + data;
}

QByteArray encode(const QImage &img, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    return writer.write(img) ? bytes : QByteArray();
}

bool writePicture(const QDir &out, const Picture &pic)
{
    const QString name = QString::fromStdString(pic.file);
    const QString suffix = QFileInfo(name).suffix().toLower();
    QByteArray bytes;
    std::vector<QSize> expected{pic.size};
    if (suffix == QLatin1String("jpg")) {
        bytes = encode(render(pic, pic.size, true), "jpeg", 92);
    } else if (suffix == QLatin1String("png")) {
        bytes = encode(render(pic, pic.size, false), "png");
    } else if (suffix == QLatin1String("ico")) {
        expected.push_back(QSize(16, 16));
        std::vector<QByteArray> singles;
        for (const QSize &s : expected)
            singles.push_back(encode(render(pic, s, false), "ico"));
        if (std::none_of(singles.begin(), singles.end(), [](const QByteArray &b) { return b.isEmpty(); }))
            bytes = joinIcoFiles(singles);
    }
    if (bytes.isEmpty()) {
        std::fprintf(stderr, "imagegen: cannot encode %s\n", qPrintable(name));
        return false;
    }
    QSaveFile file(out.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "imagegen: cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }

    // Read the file back: every stored image must decode at the intended size.
    QImageReader reader(out.filePath(name));
    if (reader.imageCount() > 0 && reader.imageCount() != int(expected.size())) {
        std::fprintf(stderr, "imagegen: %s holds %d images, expected %zu\n", qPrintable(name), reader.imageCount(),
                     expected.size());
        return false;
    }
    for (int i = 0; i < int(expected.size()); ++i) {
        if (i > 0)
            reader.jumpToImage(i);
        const QImage back = reader.read();
        if (back.size() != expected[i]) {
            std::fprintf(stderr, "imagegen: %s image %d reads back as %dx%d\n", qPrintable(name), i, back.width(),
                         back.height());
            return false;
        }
    }
    return true;
}

}  // namespace
}  // namespace imagegen

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: imagegen OUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "imagegen: cannot create %s\n", argv[1]);
        return 1;
    }
    const QString family = QFontInfo(imagegen::uiFont(14)).family();
    if (!family.startsWith(QLatin1String("Noto Sans CJK")))
        std::fprintf(stderr, "imagegen: warning: Noto Sans CJK SC not found, text uses %s\n", qPrintable(family));

    int failures = 0;
    for (const imagegen::Picture &pic : imagegen::catalogue())
        failures += imagegen::writePicture(out, pic) ? 0 : 1;
    return failures == 0 ? 0 : 1;
}
