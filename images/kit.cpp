/*
 * Implements the drawing helpers: colour variants, a UI font, gradients spanning a rectangle,
 * rounded-rect paths, one-pixel rules, clipped diagonal hatching, labels, sampled sine-wave paths
 * and the book-and-pulse emblem. A soft shadow is made by painting the shape into an offscreen
 * premultiplied image padded by a margin. That image is blurred by three row-then-column box
 * passes and drawn back at the shape's position plus an offset. Each helper that changes the
 * painter's pen, brush, font or clip saves and restores it, so callers keep their own state.
 */
#include "kit.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace imagegen {

namespace colour {
// Returns a copy of c with only its alpha replaced, leaving the caller's colour untouched.
QColor alpha(const QColor &c, int a)
{
    QColor r(c);
    r.setAlpha(a);
    return r;
}
QColor white(int a) { return QColor(255, 255, 255, a); }
QColor black(int a) { return QColor(0, 0, 0, a); }
}  // namespace colour

// Size is in pixels rather than points, so text measures the same on any output device;
// vertical-only hinting keeps horizontal glyph spacing smooth while antialiased.
QFont uiFont(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("Noto Sans CJK SC"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferVerticalHinting);
    return f;
}

QString text(const char *utf8) { return QString::fromUtf8(utf8); }

QLinearGradient vertical(const QRectF &r, std::initializer_list<QGradientStop> stops)
{
    // Stop positions 0 and 1 map to the top and bottom edges of r.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setStops(QGradientStops(stops));
    return g;
}

QLinearGradient horizontal(const QRectF &r, std::initializer_list<QGradientStop> stops)
{
    // Stop positions 0 and 1 map to the left and right edges of r.
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setStops(QGradientStops(stops));
    return g;
}

QPainterPath rounded(const QRectF &r, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// Filling a rectangle one unit tall, instead of stroking, covers exactly one pixel row when y is
// whole, rather than straddling two rows as a 1-pixel pen centred on y would.
void hairline(QPainter &p, qreal y, qreal x0, qreal x1, const QColor &c) { p.fillRect(QRectF(x0, y, x1 - x0, 1), c); }

void drawHatch(QPainter &p, const QRectF &r, const QColor &c, qreal spacing)
{
    p.save();
    p.setClipRect(r);
    p.setPen(QPen(c, 1));
    // Each line rises at 45° from (x, bottom) to (x + height, top); starting one height left of r
    // lets the first lines still cross the bottom-left corner, and the clip trims overhang. E.g. a
    // 100×20 rect with spacing 8 starts at left − 20.
    for (qreal x = r.left() - r.height(); x < r.right(); x += spacing)
        p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
    p.restore();
}

namespace {

// Three box-blur passes approximate a gaussian; pixels outside count as clear.
void blur(QImage &img, int radius)
{
    // A radius of zero or less leaves the image unchanged.
    if (radius < 1)
        return;
    const int w = img.width(), h = img.height();
    // Scratch copy of the current row or column, sized for the longer side, so in-place writes
    // never feed later window sums.
    std::vector<QRgb> line(std::max(w, h));
    auto pass = [&](bool rows) {
        const int len = rows ? w : h, count = rows ? h : w;
        for (int k = 0; k < count; ++k) {
            // Addresses pixel i of row k in a row pass or of column k in a column pass; it reads
            // 32-bit pixels, matching the image drawSoftShadow creates.
            auto px = [&](int i) -> QRgb & {
                return rows ? reinterpret_cast<QRgb *>(img.scanLine(k))[i]
                            : reinterpret_cast<QRgb *>(img.scanLine(i))[k];
            };
            for (int i = 0; i < len; ++i)
                line[i] = px(i);
            // Running window sums of alpha, red, green and blue; averaging premultiplied values
            // keeps each colour channel no greater than alpha.
            int sum[4] = {0, 0, 0, 0};
            auto add = [&](int i, int sign) {
                if (i < 0 || i >= len)
                    return;
                const QRgb v = line[i];
                sum[0] += sign * qAlpha(v);
                sum[1] += sign * qRed(v);
                sum[2] += sign * qGreen(v);
                sum[3] += sign * qBlue(v);
            };
            // Primes the window for pixel 0; indices outside the line are skipped, so edges fade
            // towards clear.
            for (int i = -radius; i <= radius; ++i)
                add(i, 1);
            const int n = 2 * radius + 1;
            for (int i = 0; i < len; ++i) {
                // Always divides by the full window width n: with radius 2 (n = 5), pixel 0 of an
                // opaque line sees only 3 pixels and gets 3/5 of their value. The window then
                // slides by dropping i − radius and adding i + radius + 1.
                px(i) = qRgba(sum[1] / n, sum[2] / n, sum[3] / n, sum[0] / n);
                add(i - radius, -1);
                add(i + radius + 1, 1);
            }
        }
    };
    for (int i = 0; i < 3; ++i) {
        pass(true);
        pass(false);
    }
}

}  // namespace

void drawSoftShadow(QPainter &p, const QPainterPath &shape, int radius, const QColor &c, QPointF offset)
{
    // Three box passes each spread ink by up to radius pixels, hence 3·radius, plus 2 for
    // antialiasing and rounding; radius 4 gives 14 pixels each side.
    const int margin = 3 * radius + 2;
    const QRect area = shape.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin);
    QImage img(area.size(), QImage::Format_ARGB32_Premultiplied);
    // Transparent start so only the shape itself casts shadow, and outside pixels count as clear
    // in the blur.
    img.fill(Qt::transparent);
    {
        QPainter sp(&img);
        sp.setRenderHint(QPainter::Antialiasing);
        // Shifts the shape so its bounding box lands margin pixels inside the image.
        sp.translate(-area.topLeft());
        sp.fillPath(shape, c);
    }
    blur(img, radius);
    // Drawn where the shape sits, moved by offset so the shadow peeks out from under it.
    p.drawImage(QPointF(area.topLeft()) + offset, img);
}

void drawLabel(QPainter &p, const QRectF &r, const QString &s, const QFont &f, const QColor &c, Qt::Alignment align,
               int shadowAlpha)
{
    p.save();
    p.setFont(f);
    // The shadow copy is drawn first, one pixel lower, so the main text covers it and only its
    // lower edge shows.
    if (shadowAlpha > 0) {
        p.setPen(colour::black(shadowAlpha));
        p.drawText(r.translated(0, 1), int(align), s);
    }
    p.setPen(c);
    p.drawText(r, int(align), s);
    p.restore();
}

QPainterPath wave(const QRectF &r, qreal baseline, qreal amplitude, qreal wavelength, qreal phase, bool closed)
{
    QPainterPath path;
    auto yAt = [&](qreal x) {
        // y = baseline + amplitude·sin(2π(x − left)/wavelength + phase); with phase 0 and
        // wavelength 40, x = left + 10 gives baseline + amplitude, which lies below the baseline
        // since y grows downward.
        return baseline + amplitude * std::sin((x - r.left()) / wavelength * 2 * std::numbers::pi + phase);
    };
    // A closed wave starts at the bottom-left corner so the area under the curve can be filled.
    if (closed) {
        path.moveTo(r.left(), r.bottom());
        path.lineTo(r.left(), yAt(r.left()));
    } else {
        path.moveTo(r.left(), yAt(r.left()));
    }
    // Sampled every 2 pixels and carried up to 2 pixels past the right edge, so the curve reaches
    // the edge with no gap.
    for (qreal x = r.left() + 2; x < r.right() + 2; x += 2)
        path.lineTo(x, yAt(x));
    if (closed) {
        path.lineTo(r.right() + 2, r.bottom());
        path.closeSubpath();
    }
    return path;
}

void drawEmblem(QPainter &p, const QRectF &r, const EmblemColours &ec)
{
    p.save();
    // Side 1 mirrors every x as 1 − x, so the same coordinates draw the right page as a reflection
    // of the left; all points are fractions of r.
    for (int side = 0; side < 2; ++side) {
        auto pt = [&](qreal x, qreal y) {
            return QPointF(r.left() + (side ? 1 - x : x) * r.width(), r.top() + y * r.height());
        };
        QPainterPath page;
        page.moveTo(pt(0.5, 0.40));
        page.cubicTo(pt(0.40, 0.30), pt(0.20, 0.28), pt(0.03, 0.34));
        page.lineTo(pt(0.03, 0.84));
        page.cubicTo(pt(0.20, 0.78), pt(0.40, 0.80), pt(0.5, 0.90));
        page.closeSubpath();
        // The same page shape moved down 6% of the height is filled first, showing as thickness
        // beneath the page.
        p.fillPath(page.translated(0, r.height() * 0.06), ec.pageBlock);
        // The outline is drawn only when pageEdge has some alpha; its width scales with r but
        // never falls below one pixel.
        p.setPen(ec.pageEdge.alpha() ? QPen(ec.pageEdge, std::max(1.0, r.width() * 0.012)) : Qt::NoPen);
        p.setBrush(ec.page);
        p.drawPath(page);
        if (ec.ruled) {
            p.setPen(QPen(colour::alpha(ec.pulse, 90), std::max(1.0, r.width() * 0.014), Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            for (int i = 0; i < 3; ++i) {
                // Three ruled lines stepped 0.13 of the height apart, each a gentle curve
                // following the page's top edge.
                const qreal dy = 0.13 * (i + 1);
                QPainterPath line;
                line.moveTo(pt(0.12, 0.38 + dy));
                line.cubicTo(pt(0.22, 0.345 + dy), pt(0.34, 0.36 + dy), pt(0.42, 0.41 + dy));
                p.drawPath(line);
            }
        }
    }
    // Pulse points as fractions of r: flat at 0.2 of the height, with spikes in the middle
    // reaching the top edge at the centre.
    const QPointF pulse[] = {{0.0, 0.2}, {0.3, 0.2},  {0.36, 0.09}, {0.43, 0.35},
                             {0.5, 0.0}, {0.57, 0.3}, {0.62, 0.2},  {1.0, 0.2}};
    QPainterPath line;
    for (const QPointF &q : pulse) {
        const QPointF pt(r.left() + q.x() * r.width(), r.top() + q.y() * r.height());
        // The first point starts the path; each later point extends it.
        line.elementCount() ? line.lineTo(pt) : line.moveTo(pt);
    }
    p.setPen(QPen(ec.pulse, std::max(1.2, r.width() * 0.045), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
    p.restore();
}

}  // namespace imagegen
