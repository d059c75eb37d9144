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

// The descendant of `parent` of type T named `name`; a missing one ends the
// suite with a message naming it, as every caller would dereference it.
template <class T> T *child(const QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s named %s in %s", T::staticMetaObject.className(), name, qPrintable(parent->objectName()));
    return found;
}

}  // namespace lc::test
