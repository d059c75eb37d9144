#pragma once
#include <QLabel>

namespace lc {

// A picture that acts as a button: hand cursor, a pressed look (the picture
// moves one pixel right and down while a mouse button is held) and `clicked`
// when the left button is released over it. It takes the focus by Tab and by
// a click, draws a ring in the program's blue while it has it, and Enter or
// Space press it. Its word (the one on its picture) is its accessible name;
// assistive tools see a button they can press.
class PictureButton : public QLabel {
    Q_OBJECT
public:
    PictureButton(QWidget *parent, const QString &word, const QString &picture = {});
    // Loads a picture file; false (and the picture kept) when it cannot be read.
    bool load(const QString &file);
    // Acts as a click with the mouse.
    void click();
    // Marks the button of what is on show (the current view of a tool bar);
    // assistive tools see it selected.
    void setCurrent(bool current);
    bool isCurrent() const { return current_; }

signals:
    void clicked();
    void entered();
    void left();
    void pressed();
    void currentChanged(bool current);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    bool down_ = false;
    bool current_ = false;
};

}  // namespace lc
