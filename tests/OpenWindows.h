#pragma once
#include <QApplication>
#include <QList>
#include <QWidget>

namespace lc::test {

// The top-level windows of type W that exist (shown or not, until deleted).
template <class W>
QList<W *> windowsOfType()
{
    QList<W *> found;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *typed = qobject_cast<W *>(w))
            found.append(typed);
    return found;
}

// The one window of type W that exists, or null when there is none or more
// than one.
template <class W>
W *windowOfType()
{
    const QList<W *> found = windowsOfType<W>();
    return found.size() == 1 ? found.first() : nullptr;
}

}  // namespace lc::test
