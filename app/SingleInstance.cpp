#include "app/SingleInstance.h"
#include <QDir>
#include <QLockFile>

namespace lc {

namespace {
constexpr char APP_MUTEX_NAME[] = "LC_MUTEX";
}

bool IsOneInstance()
{
    // Never freed: the lock lives as long as the process. A lock left by a
    // copy that crashed is taken over (QLockFile checks the owner is alive).
    static auto *lock = new QLockFile(QDir::temp().filePath(QLatin1String(APP_MUTEX_NAME) + QStringLiteral(".lock")));
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return true;
    return lock->error() != QLockFile::LockFailedError;
}

}  // namespace lc
