#include "app/SingleInstance.h"
#include "base/ProgramFolder.h"
#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace lc {

namespace {
constexpr char kLockFileName[] = "LC_MUTEX.lock";
}

bool isOnlyInstance()
{
    // An advisory kernel lock on the file, never written and never removed:
    // the kernel drops it when its owner dies however it dies, so whatever
    // the file holds never matters. The descriptor stays open for the life of
    // the process (and is closed on exec, so no child process inherits it).
    const QString folder = writablePath();
    QDir().mkpath(folder);
    const QByteArray path = QFile::encodeName(folder + QLatin1String(kLockFileName));
    const int fd = ::open(path.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return true;
    const bool heldByAnother = errno == EWOULDBLOCK;
    ::close(fd);
    return !heldByAnother;
}

}  // namespace lc
