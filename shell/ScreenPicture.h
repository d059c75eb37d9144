#pragma once
#include <QPixmap>
#include <QString>

namespace lc {

// A picture file for the screens the program shows on: on a screen of
// device-pixel ratio above 1 the copy drawn at twice the size beside it
// (NAME@2x.png beside NAME.png), marked with its ratio, so that it keeps its
// size in the window and stays sharp; else, or without such a copy, the file
// itself. A null pixmap when neither can be read.
QPixmap screenPicture(const QString &file);

// The name of the copy of `file` drawn at twice the size.
QString doubleSizeFile(const QString &file);

}  // namespace lc
