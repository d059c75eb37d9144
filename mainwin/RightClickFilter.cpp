/*
 * Filters mouse events so the right button does nothing: its presses, releases and double-clicks
 * are consumed, and so is every context-menu request.
 */
#include "mainwin/RightClickFilter.h"
#include <QMouseEvent>

namespace lc {

bool RightClickFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
            return true;
        break;
    case QEvent::ContextMenu: return true;
    default: break;
    }
    // Every other event goes on to the default handling.
    return QObject::eventFilter(watched, event);
}

}  // namespace lc
