#include "app/SingleInstance.h"
#include "base/ProgramFolder.h"
#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lc {

namespace {

constexpr char kLockFileName[] = "LC_MUTEX.lock";

InstanceLock blocked(const QString &path, const QString &what)
{
    return {InstanceLock::Blocked, QStringLiteral("程序的锁文件 %1 %2，无法确认没有另一份程序在运行。"
                                                  "请删除或移走它，然后重新启动程序。")
                                       .arg(QDir::toNativeSeparators(path), what)};
}

// What lies under the lock's name when it is no plain file.
QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("是一个文件夹");
    if (S_ISLNK(mode))
        return QStringLiteral("是一个链接");
    return QStringLiteral("是管道或设备，不是普通文件");
}

// Why the lock file could not be opened or locked.
QString failure(int error)
{
    switch (error) {
    case ELOOP: return QStringLiteral("是一个链接");
    case EACCES:
    case EPERM: return QStringLiteral("没有权限打开");
    case EROFS: return QStringLiteral("所在的磁盘只能读取");
    case ENOSPC: return QStringLiteral("无法创建：磁盘已满");
    default: return QStringLiteral("无法打开（错误码 %1）").arg(error);
    }
}

}  // namespace

InstanceLock takeInstanceLock()
{
    // An advisory kernel lock on the file, never written and never removed:
    // the kernel drops it when its owner dies however it dies, so whatever
    // the file holds never matters. The descriptor stays open for the life of
    // the process (and is closed on exec, so no child process inherits it).
    // Opening neither follows a link nor waits for a pipe's writer.
    const QString folder = writablePath();
    QDir().mkpath(folder);
    const QString path = folder + QLatin1String(kLockFileName);
    const QByteArray name = QFile::encodeName(path);
    struct stat seen {};
    if (::lstat(name.constData(), &seen) == 0 && !S_ISREG(seen.st_mode))
        return blocked(path, kindOf(seen.st_mode));
    const int fd = ::open(name.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0)
        return blocked(path, failure(errno));
    // Something else may have been put under the name since lstat.
    if (::fstat(fd, &seen) != 0 || !S_ISREG(seen.st_mode)) {
        ::close(fd);
        return blocked(path, kindOf(seen.st_mode));
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return {InstanceLock::Taken, {}};
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK)
        return {InstanceLock::HeldByAnother, {}};
    return blocked(path, failure(error));
}

}  // namespace lc
