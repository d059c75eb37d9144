#pragma once
#include <QString>

class QLabel;
class QWidget;

namespace lc {

// Pieces shared by the frameless windows.

// A picture of the "images" folder stretched over the whole of a panel.
void stretchedBackground(QWidget *panel, const QString &name, const QString &file);

// Loads the picture "images/" + file of the program folder into a control;
// a missing file is an error, and the control keeps its picture.
void ImageDown(const QString &file, QLabel *control);

// Minimises every window of the application.
void minimizeApplication();

// A press of any mouse button on `handle` drags its window.
void makeDragHandle(QWidget *handle);

} // namespace lc
