/*
 * A key filter made a child of the view, so it goes away with it, turns Return or Enter on the
 * view into a call of the stored action and lets every other key pass on.
 */
#include "shell/EnterOpens.h"
#include <QAbstractItemView>
#include <QKeyEvent>

namespace lc {

namespace {

class EnterOpensFilter : public QObject {
public:
    EnterOpensFilter(QAbstractItemView *view, std::function<void()> open)
        : QObject(view), view_(view), open_(std::move(open))
    {}

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(e)->key();
        // With no valid current index the key passes on, so Enter on an empty view does not run
        // the action.
        if ((key != Qt::Key_Return && key != Qt::Key_Enter) || !view_->currentIndex().isValid())
            return false;
        open_();
        return true;
    }

private:
    QAbstractItemView *view_;
    std::function<void()> open_;
};

}  // namespace

void openOnEnter(QAbstractItemView *view, std::function<void()> open)
{
    view->installEventFilter(new EnterOpensFilter(view, std::move(open)));
}

}  // namespace lc
