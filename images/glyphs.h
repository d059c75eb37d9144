// Line-icon glyphs, designed on a 48x48 grid and scaled into any box.

#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>

namespace imagegen {

enum class Glyph {
    None,
    Home,
    Books,
    Scroll,
    Star,
    Monitor,
    Magnifier,
    WrongSheet,
    Update,
    Globe,
    Notebook,
    Backup,
    Restore,
    Arrow,
    Back,
    Calculator,
    Pen,
    Chart,
};

void drawGlyph(QPainter &p, Glyph g, const QRectF &box, const QColor &c, qreal strokePx);

// Optional glyph followed by text, centred as one group inside r.
void drawCaption(QPainter &p, const QRectF &r, const QString &s, const QFont &f, const QColor &c, Glyph g = Glyph::None,
                 qreal glyphSize = 0, int shadowAlpha = 0);

}  // namespace imagegen
