#pragma once
#include <QWidget>
#include <array>

namespace lc {

class PictureButton;

// The title bar of a frameless window: a stretched background picture, and
// the minimise, maximise and close pictures, which keep their distance from
// the window's right edge. Pressing the bar drags the window.
class TitleBar : public QWidget {
    Q_OBJECT
public:
    // `lefts` and `top` place the three buttons in a window `designWidth` wide.
    TitleBar(QWidget *window, const QString &background, int designWidth, std::array<int, 3> lefts, int top);

    PictureButton *minimizeButton() const { return minimizeButton_; }
    PictureButton *maximizeButton() const { return maximizeButton_; }
    PictureButton *closeButton() const { return closeButton_; }

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    int designWidth_;
    std::array<int, 3> lefts_;
    int top_;
    PictureButton *minimizeButton_, *maximizeButton_, *closeButton_;
};

}  // namespace lc
