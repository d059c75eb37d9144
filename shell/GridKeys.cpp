/*
 * Each button carries its index in the panel as a dynamic property; on a key press the filter
 * reads it, works out the neighbour's index from the column count and fetches that button through
 * the callback, which may build it. Only the tab stop accepts Tab focus, and moving with the
 * arrows moves the tab stop with the focus.
 */
#include "shell/GridKeys.h"
#include <QAbstractButton>
#include <QKeyEvent>
#include <QScrollArea>

namespace lc {

namespace {

const char kIndex[] = "gridIndex";

// Scrolls the button into view when its panel scrolls.
void showInScrollArea(QWidget *button)
{
    for (QWidget *w = button->parentWidget(); w; w = w->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(w)) {
            area->ensureWidgetVisible(button);
            return;
        }
}

}  // namespace

GridKeys::GridKeys(int columns, std::function<QAbstractButton *(int)> buttonAt, QObject *parent)
    : QObject(parent), columns_(columns), buttonAt_(std::move(buttonAt))
{}

void GridKeys::add(QAbstractButton *button, int n)
{
    button->setProperty(kIndex, n);
    // Every button but the tab stop takes focus only by click, so Tab visits the panel once.
    button->setFocusPolicy(n == tabStop_ ? Qt::StrongFocus : Qt::ClickFocus);
    button->installEventFilter(this);
}

void GridKeys::setTabStop(int n)
{
    if (n == tabStop_)
        return;
    if (QAbstractButton *old = buttonAt_(tabStop_))
        old->setFocusPolicy(Qt::ClickFocus);
    if (QAbstractButton *now = buttonAt_(n)) {
        now->setFocusPolicy(Qt::StrongFocus);
        tabStop_ = n;
    }
}

bool GridKeys::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (!button || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // A key with any modifier except the keypad's passes on, so Shift+arrow and the like reach
    // other handlers.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    const int n = button->property(kIndex).toInt();
    int to = n;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: button->animateClick(); return true;
    case Qt::Key_Left: to = n - 1; break;
    case Qt::Key_Right: to = n + 1; break;
    // With 5 columns, Up from button 3 gives -2, which the test below rejects; past the last
    // button the callback gives null.
    case Qt::Key_Up: to = n - columns_; break;
    case Qt::Key_Down: to = n + columns_; break;
    default: return false;
    }
    if (QAbstractButton *next = to >= 0 ? buttonAt_(to) : nullptr) {
        setTabStop(to);
        next->setFocus(Qt::OtherFocusReason);
        showInScrollArea(next);
    }
    // An arrow key at an edge is still consumed, so the focus stays in the panel.
    return true;
}

}  // namespace lc
