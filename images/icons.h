// Message-kind icons (info, warning, error, question) and the 16x16 tree icons.

#pragma once

#include <QPainter>

namespace imagegen {

enum class Kind { Info, Warning, Error, Question };

// Below 48 pixels the icon fills its box; from 48 up it leaves room for a soft shadow.
void drawKindIcon(QPainter &p, const QRectF &r, Kind k);

enum class TreeIcon { Folder, Book, Document, SelectedDocument };

void drawTreeIcon(QPainter &p, const QRectF &r, TreeIcon t);

}  // namespace imagegen
