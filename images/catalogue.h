// The list of every picture: file name, size and how to draw it.

#pragma once

#include <QPainter>
#include <QSize>

#include <functional>
#include <string>
#include <vector>

namespace imagegen {

using Painter = std::function<void(QPainter &, const QRectF &)>;

struct Picture {
    std::string file;  // suffix picks the format: .jpg, .png or .ico
    QSize size;        // for .ico the largest size; a 16x16 copy is added
    Painter draw;
};

std::vector<Picture> catalogue();

}  // namespace imagegen
