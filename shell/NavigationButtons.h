#pragma once
#include <QString>

class QPoint;
class QPushButton;
class QWidget;

namespace lc {

// The colour of a numbered navigation button (practice and exam windows):
// the plain button face, green or red, or a lighter green or red for a
// question answered right or wrong before the window opened. Stored in the
// button's "face" property.
enum class ButtonFace { Plain = 0, Green = 1, Red = 2, EarlierRight = 3, EarlierWrong = 4 };

// Makes the navigation buttons below `panel` show their face: black captions,
// green and red backgrounds, light green and light red ones (answers from
// before the window), a bold black frame on the current question's button
// (its "current" property) and a blue one on the focused button.
void colourNavigationButtons(QWidget *panel);
void setFace(QPushButton *button, ButtonFace face);
void setCurrentMark(QPushButton *button, bool current);
ButtonFace faceOf(const QPushButton *button);

// A small sample of a face for a legend, 25 x 17 pixels.
QWidget *faceSwatch(QWidget *parent, ButtonFace face, const QPoint &at);

}  // namespace lc
