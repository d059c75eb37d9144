#pragma once
#include <QObject>
#include <functional>

class QAbstractButton;

namespace lc {

// Keys of a panel of numbered buttons laid out in rows of `columns`: the
// arrow keys move the focus to the neighbouring button (scrolled into view
// in a scrolling panel), Enter and keypad
// Enter press the focused one (Space does already). One button of the panel
// is its tab stop, so that Tab enters the panel once and leaves it with the
// next Tab: the one the focus was last moved to, or the one set.
class GridKeys : public QObject {
    Q_OBJECT
public:
    // `buttonAt` gives button n (0-based) of the panel, building it when it
    // is not there yet, or null past the last one.
    GridKeys(int columns, std::function<QAbstractButton *(int)> buttonAt, QObject *parent);

    // Takes button n of the panel under these keys; button 0 starts as the
    // tab stop.
    void add(QAbstractButton *button, int n);
    // Makes button n the tab stop.
    void setTabStop(int n);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const int columns_;
    const std::function<QAbstractButton *(int)> buttonAt_;
    int tabStop_ = 0;
};

}  // namespace lc
