// The home panel of the main window: its background and the pictures on it.

#pragma once

#include <QPainter>
#include <QString>

namespace imagegen {

void drawHomeBack(QPainter &p, const QRectF &r);

// Books and the emblem on a soft sky backdrop.
void drawDecoration(QPainter &p, const QRectF &r);

// The large call-to-action with a round arrow badge on the right.
void drawCallToAction(QPainter &p, const QRectF &r, const QString &caption);

// A horizontal line fading out at both ends.
void drawSeparator(QPainter &p, const QRectF &r);

// Label + value on one row; the value is in the brand blue.
void drawInfoRow(QPainter &p, const QRectF &r, const QString &label, const QString &value);

}  // namespace imagegen
