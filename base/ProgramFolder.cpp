#include "base/ProgramFolder.h"
#include "base/FileReplace.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <stdexcept>

namespace lc {

QString sExePath()
{
    QString folder = qEnvironmentVariable("LC_HOME");
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    folder = QDir::fromNativeSeparators(folder);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString programFile(const QString &relative)
{
    const QString root = sExePath();
    QString path = root;
    const QStringList parts = QDir::fromNativeSeparators(relative).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const QString exact = path + part;
        if (QFileInfo::exists(exact)) {
            path = exact + QLatin1Char('/');
            continue;
        }
        QString match;
        for (const QString &entry : QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                match = entry;
                break;
            }
        }
        if (match.isEmpty())
            return root + parts.join(QLatin1Char('/'));
        path += match + QLatin1Char('/');
    }
    path.chop(1);
    return path;
}

namespace {

bool mayWrite(const QFileInfo &info)
{
    const auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.isWritable() && (info.permissions() & anyWrite);
}

// The program folder keeps the files the program writes only when the
// database and its folder (where its journal goes) can be written as well.
bool programFolderTakesWrites(const QString &program)
{
    if (!isWritableFolder(program))
        return false;
    const QFileInfo database(program + kDatabaseFile);
    const QFileInfo dataFolder(database.path());
    return (!dataFolder.exists() || isWritableFolder(dataFolder.filePath()))
           && (!database.exists() || mayWrite(database));
}

}  // namespace

bool isWritableFolder(const QString &folder)
{
    const QFileInfo info(folder);
    return info.isDir() && mayWrite(info);
}

QString writablePath()
{
    const QString program = sExePath();
    if (programFolderTakesWrites(program))
        return program;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/');
}

void prepareWritablePath()
{
    const QString folder = writablePath();
    if (folder == sExePath())
        return;
    const QString database = folder + kDatabaseFile;
    if (!QDir(folder).mkpath(kLogFolder) || !QDir(folder).mkpath(QFileInfo(database).path()))
        throw std::runtime_error(
            QStringLiteral("无法创建数据文件夹 %1").arg(QDir::toNativeSeparators(folder)).toStdString());
    const QString delivered = sExePath() + kDatabaseFile;
    if (!QFileInfo::exists(database) && QFileInfo::exists(delivered))
        copyFileDurably(delivered, database);
}

}  // namespace lc
