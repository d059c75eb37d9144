/*
 * Names an empty placeholder window, using the name as both object name and title.
 */
#include "shell/PlainWindow.h"

namespace lc {

PlainWindow::PlainWindow(const QString &name)
{
    setObjectName(name);
    setWindowTitle(name);
}

}  // namespace lc
