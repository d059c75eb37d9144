// The drawing kit every picture uses: the palette, the font, gradients,
// rounded shapes, soft shadows, labels, waves and the program's emblem.

#pragma once

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <initializer_list>

namespace imagegen {

namespace colour {
inline const QColor deep(0x0F, 0x5F, 0xA8);      // key brand blue
inline const QColor sky(0x21, 0xAF, 0xF3);       // accent
inline const QColor navy(0x0A, 0x3F, 0x74);      // darkest band shade
inline const QColor ink(0x2B, 0x3A, 0x4A);       // body text on light faces
inline const QColor grey(0x4A, 0x56, 0x63);      // secondary text
inline const QColor paleLine(0xD3, 0xE4, 0xF4);  // hairlines on light faces
inline const QColor amber(0xF2, 0x9A, 0x12);
inline const QColor red(0xD9, 0x3B, 0x33);

QColor alpha(const QColor &c, int a);
QColor white(int a = 255);
QColor black(int a);
}  // namespace colour

QFont uiFont(int pixelSize, bool bold = false);
QString text(const char *utf8);

QLinearGradient vertical(const QRectF &r, std::initializer_list<QGradientStop> stops);
QLinearGradient horizontal(const QRectF &r, std::initializer_list<QGradientStop> stops);
QPainterPath rounded(const QRectF &r, qreal radius);

// One-pixel line lying exactly on a pixel row, so it stays crisp.
void hairline(QPainter &p, qreal y, qreal x0, qreal x1, const QColor &c);

// Faint diagonal hatching used as a paper-like texture.
void drawHatch(QPainter &p, const QRectF &r, const QColor &c, qreal spacing);

// Soft drop shadow beneath a shape.
void drawSoftShadow(QPainter &p, const QPainterPath &shape, int radius, const QColor &c, QPointF offset = {0, 2});

// Text in a box, optionally with a one-pixel dark shadow for light-on-dark text.
void drawLabel(QPainter &p, const QRectF &r, const QString &s, const QFont &f, const QColor &c,
               Qt::Alignment align = Qt::AlignCenter, int shadowAlpha = 0);

// Sine wave; closed down to the bottom of r, or an open line.
QPainterPath wave(const QRectF &r, qreal baseline, qreal amplitude, qreal wavelength, qreal phase, bool closed);

// The emblem: an open book with a pulse line running across it.
struct EmblemColours {
    QColor page;
    QColor pageBlock;  // thickness under the pages
    QColor pageEdge;   // outline, transparent for none
    QColor pulse;
    bool ruled;  // faint text lines on the pages
};

void drawEmblem(QPainter &p, const QRectF &r, const EmblemColours &ec);

}  // namespace imagegen
