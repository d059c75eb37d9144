// Tool-bar buttons (110x113) and title-bar buttons (27x22), one picture per state.

#pragma once

#include "faces.h"
#include "glyphs.h"

namespace imagegen {

// Tool-bar button: tool band background, highlight per state, icon and caption.
void drawToolButton(QPainter &p, const QRectF &r, const QString &caption, Glyph g, State s);

enum class WindowGlyph { Minimize, Maximize, Restore, Close };

// Title-bar button: normal is the bare glyph (the title bar shows through),
// hover is lighter (red for close), pressed is darker.
void drawTitleButton(QPainter &p, const QRectF &r, WindowGlyph g, State s);

}  // namespace imagegen
