/*
 * Runs a dialog application-modally and hands its result on only if the caller survives.
 */
#include "shell/ModalWindow.h"
#include <QDialog>
#include <QPointer>

namespace lc {

void runModal(QDialog *window, const QObject *caller, const std::function<void(int result)> &afterwards)
{
    // Tracked before exec, since the caller may be freed while the dialog runs.
    const QPointer<const QObject> callerAlive(caller);
    int result = QDialog::Rejected;
    if (window) {
        window->setWindowModality(Qt::ApplicationModal);
        result = window->exec();
    }
    if (callerAlive && afterwards)
        afterwards(result);
}

}  // namespace lc
