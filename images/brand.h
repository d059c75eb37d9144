// The program's own pictures: splash screen, badge, desktop icon and logo.

#pragma once

#include <QPainter>

namespace imagegen {

void drawSplash(QPainter &p, const QRectF &r);

// The program's badge: the emblem on a rounded blue square, drawn in
// proportion to its size (the logo's 21 pixels, the desktop icon's 256).
void drawBadge(QPainter &p, const QRectF &badge);

// The desktop's icon of the program: the badge with room for its shadow.
void drawAppIcon(QPainter &p, const QRectF &r);

// The badge followed by the program's name.
void drawLogo(QPainter &p, const QRectF &r);

}  // namespace imagegen
