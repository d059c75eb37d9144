#include "shell/ModalWindow.h"
#include <QDialog>
#include <QPointer>

namespace lc {

void runModal(QDialog *window, const QObject *caller, const std::function<void(int result)> &afterwards)
{
    if (!window)
        return;
    const QPointer<const QObject> callerAlive(caller);
    window->setWindowModality(Qt::ApplicationModal);
    const int result = window->exec();
    if (callerAlive && afterwards)
        afterwards(result);
}

}  // namespace lc
