/*
 * Writes one time-stamped line to the day's log file and throws when that fails. The file is
 * opened for append on each call, so nothing stays open between calls.
 */
#include "base/ProcessLog.h"
#include "base/ProgramFolder.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <stdexcept>

namespace lc {

void ProcessLog(const QString &vErrorInfo)
{
    // One clock reading gives both the stamp and the file name, so a line written at midnight
    // lands in the file of the day it is stamped with.
    const QDateTime now = QDateTime::currentDateTime();
    const QString line = now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral("  ") + vErrorInfo;
    const QString name = logFolder() + now.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("Log.txt");
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        throw std::runtime_error(QStringLiteral("无法写入日志文件 %1：%2")
                                     .arg(QDir::toNativeSeparators(name), file.errorString())
                                     .toStdString());
    }
    const QByteArray bytes = (line + QStringLiteral("\r\n")).toUtf8();
    if (file.write(bytes) != bytes.size())
        throw std::runtime_error(QStringLiteral("写入日志文件 %1 失败：%2")
                                     .arg(QDir::toNativeSeparators(name), file.errorString())
                                     .toStdString());
}

}  // namespace lc
