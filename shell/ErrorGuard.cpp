/*
 * Catches whatever a handler throws: a standard exception shows its own message, anything else a
 * fixed one.
 */
#include "shell/ErrorGuard.h"
#include "shell/Dialogs.h"
#include <QString>
#include <exception>

namespace lc {

void guard(const std::function<void()> &work)
{
    try {
        work();
    } catch (const std::exception &e) {
        showPlainMessage(QString::fromUtf8(e.what()));
    } catch (...) {
        showPlainMessage(QStringLiteral("发生了未知错误。"));
    }
}

}  // namespace lc
