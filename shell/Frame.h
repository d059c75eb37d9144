#pragma once
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class QLabel;
class QWidget;

namespace lc {

class PictureButton;

// Pieces shared by the frameless windows.

// The program's font (Tahoma where present, else Noto Sans CJK) at a pixel size.
QFont tahoma(int pixels, bool bold = false);

// The bottom bar of the main and practice windows: a status bar of four
// panels (the question count first) that also drags the window.
QWidget *statusBar(QWidget *parent, QLabel *(&panels)[4]);

// A picture of the "images" folder stretched over the whole of a panel.
void stretchedBackground(QWidget *panel, const QString &name, const QString &file);

// A label that shows the picture "images/" + file of the program folder,
// stretched over `place` (its own size at the top left when none is given),
// and lets mouse presses through to what lies below.
QLabel *picture(QWidget *parent, const QString &file, const QRect &place = {});

// Loads the picture "images/" + file of the program folder into a control;
// a missing file is an error, and the control keeps its picture.
void showPicture(const QString &file, QLabel *control);

// Swaps a picture button's picture (files of the "images" folder) as the
// pointer enters, presses and leaves it; a file that cannot be loaded is
// reported.
void swapPictures(PictureButton *button, const QString &enter, const QString &press, const QString &leave);

// Runs `work` (guarded) when `window` is shown for the first time.
void runOnFirstShow(QWidget *window, std::function<void()> work);

// Minimises every window of the application. They come back together:
// restoring one of them (from the task bar) restores the others too.
void minimizeApplication();

// Gives a frameless window a fixed size: `design`, fitted into the available
// area of its screen, and places it in the middle of that area. The window
// keeps that size whenever it is not maximised.
void fixFrameSize(QWidget *window, QSize design);
// Moves a window that is about to be shown off the places of the shown
// windows of its class: down and right in steps of 30 pixels, at most 8 of
// them. Where the screen has no room left for the steps, the window is made
// smaller by them, so that it stays whole on the screen.
void cascadeOverOthers(QWidget *window);
// Maximises such a window, or brings it back to its fixed size.
void setFrameMaximized(QWidget *window, bool maximized);

// Dragging `handle` with the left mouse button moves its window.
void makeDragHandle(QWidget *handle);

// Esc anywhere in `window`, its page included, closes it.
void closeOnEscape(QWidget *window);

}  // namespace lc
