// Bands (title, tool, bottom and message-box strips) and button faces.

#pragma once

#include "glyphs.h"
#include "kit.h"

namespace imagegen {

enum class Band { Title, Tool, Bottom, Message };

void drawBand(QPainter &p, const QRectF &r, Band b);

struct Face {
    QColor top, bottom, border, text;
    int gloss;  // white alpha of the sheen on the upper half
};

inline const Face kBlueFace{QColor(0x2C, 0x95, 0xE0), colour::deep, QColor(0x0A, 0x4A, 0x86), Qt::white, 60};
inline const Face kWhiteFace{QColor(0xFF, 0xFF, 0xFF), QColor(0xE3, 0xEC, 0xF5), QColor(0xA9, 0xBF, 0xD5), colour::ink,
                             0};
inline const Face kOutlineFace{QColor(0xFF, 0xFF, 0xFF), QColor(0xE6, 0xF4, 0xFE), colour::sky, colour::deep, 0};
inline const Face kHandInFace{QColor(0xF7, 0xA8, 0x3A), QColor(0xE0, 0x7B, 0x10), QColor(0xA8, 0x58, 0x08), Qt::white,
                              60};

// A glossy rounded button with its caption and an optional glyph before it.
void drawPushButton(QPainter &p, const QRectF &r, const Face &f, const QString &caption, int px, Glyph g = Glyph::None);

// The button states; the numbers are the suffixes of the state pictures' names.
enum class State { Normal = 1, Hover = 2, Pressed = 3 };

}  // namespace imagegen
