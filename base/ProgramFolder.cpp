/*
 * Decides where the program reads and writes its files. sExePath gives the program folder, taken
 * from LC_HOME, from an installed layout read off the executable's path, or from the executable's
 * folder. writablePath, logFolder and downloadFolder pick that folder when it is not an installed
 * copy and it takes writes, and the user's XDG folders otherwise. prepareWritablePath creates
 * those user folders, which ProcessLog needs because it never creates its folder.
 */
#include "base/ProgramFolder.h"
#include "base/FileReplace.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <stdexcept>

namespace lc {

namespace {

QString withSlash(QString folder)
{
    folder = QDir::fromNativeSeparators(folder);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// A folder of the user's XDG base directories: the variable's value when it
// is an absolute path, else the default below the home folder; then the
// program's own folder in it.
QString userBaseFolder(const char *variable, const QString &fallback)
{
    QString base = qEnvironmentVariable(variable);
    // An unset, empty or relative variable falls back, so XDG_STATE_HOME=state gives
    // ~/.local/state rather than a folder below the working directory.
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + QLatin1Char('/') + fallback;
    return withSlash(base) + QCoreApplication::applicationName() + QLatin1Char('/');
}

}  // namespace

std::optional<InstalledLayout> installedLayout(const QString &executableFolder)
{
    // By the path alone: the folders of a package unpacked elsewhere need
    // not exist.
    QStringList parts = QDir::cleanPath(QDir::fromNativeSeparators(executableFolder)).split(QLatin1Char('/'));
    // The two takeLast calls run left to right, and only while the earlier tests pass. They remove
    // the package folder, then lib; for /usr/lib/lanchuan-kaodian the parts "" and "usr" remain.
    if (parts.size() < 3 || parts.takeLast() != kPackageName || parts.takeLast() != QLatin1String("lib"))
        return std::nullopt;
    const QString prefix = parts.join(QLatin1Char('/'));
    // With prefix /usr, chopped(3) leaves "/", giving /etc/lanchuan-kaodian/ and
    // /usr/share/lanchuan-kaodian/. With /opt/x, the settings folder is
    // /opt/x/etc/lanchuan-kaodian/.
    const QString systemRoot = parts.last() == QLatin1String("usr") ? prefix.chopped(3) : prefix + QLatin1Char('/');
    return InstalledLayout{prefix + QStringLiteral("/share/") + kPackageName + QLatin1Char('/'),
                           systemRoot + QStringLiteral("etc/") + kPackageName + QLatin1Char('/')};
}

bool isInstalledCopy()
{
    return !qEnvironmentVariableIsSet("LC_HOME") && installedLayout(QCoreApplication::applicationDirPath());
}

QString sExePath()
{
    if (const QString home = qEnvironmentVariable("LC_HOME"); !home.isEmpty())
        return withSlash(home);
    const QString executableFolder = QCoreApplication::applicationDirPath();
    if (const auto layout = installedLayout(executableFolder))
        return layout->readOnlyFolder;
    return withSlash(executableFolder);
}

QString programFile(const QString &relative)
{
    const QString root = sExePath();
    QString path = root;
    const QStringList parts = QDir::fromNativeSeparators(relative).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const QString exact = path + part;
        // An exact name is taken without listing the folder. Only a missing name costs a directory
        // scan, and the first case-insensitive match in listing order wins.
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
    // Drops the '/' added after the last part. An empty relative path yields the program folder
    // without its slash.
    path.chop(1);
    return path;
}

namespace {

bool mayWrite(const QFileInfo &info)
{
    const auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // Both must hold: the system's answer alone would let root write into a folder whose bits
    // forbid everyone.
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
    // A data folder or database that does not exist yet does not count against the program folder.
    return (!dataFolder.exists() || isWritableFolder(dataFolder.filePath()))
           && (!database.exists() || mayWrite(database));
}

}  // namespace

bool isWritableFolder(const QString &folder)
{
    const QFileInfo info(folder);
    return info.isDir() && mayWrite(info);
}

namespace {

bool writesIntoProgramFolder() { return !isInstalledCopy() && programFolderTakesWrites(sExePath()); }

void makeFolder(const QString &folder)
{
    if (!QDir().mkpath(folder))
        throw std::runtime_error(
            QStringLiteral("无法创建数据文件夹 %1").arg(QDir::toNativeSeparators(folder)).toStdString());
}

}  // namespace

QString writablePath()
{
    if (writesIntoProgramFolder())
        return sExePath();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/');
}

QString logFolder()
{
    if (writesIntoProgramFolder())
        return sExePath() + kLogFolder;
    return userBaseFolder("XDG_STATE_HOME", QStringLiteral(".local/state")) + kLogFolder;
}

QString downloadFolder()
{
    if (writesIntoProgramFolder())
        return sExePath();
    return userBaseFolder("XDG_CACHE_HOME", QStringLiteral(".cache"));
}

QStringList settingsFiles()
{
    const QString name = QStringLiteral("lc.ini");
    QStringList files{sExePath() + name};
    if (isInstalledCopy()) {
        // The dereference relies on isInstalledCopy having just found a layout for the same
        // folder.
        files << installedLayout(QCoreApplication::applicationDirPath())->systemSettingsFolder + name;
        files << withSlash(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)) + kPackageName
                     + QLatin1Char('/') + name;
    }
    return files;
}

void prepareWritablePath()
{
    if (writesIntoProgramFolder())
        return;
    const QString folder = writablePath();
    const QString database = folder + kDatabaseFile;
    // The folders come first, so the database copy below has its data folder to land in.
    for (const QString &each : {QFileInfo(database).path(), logFolder(), downloadFolder()})
        makeFolder(each);
    const QString delivered = sExePath() + kDatabaseFile;
    // Copies only at the first start: an existing database is kept, and nothing is copied when no
    // delivered one exists.
    if (!QFileInfo::exists(database) && QFileInfo::exists(delivered))
        copyFileDurably(delivered, database);
}

void pruneLogs(const QDate &today, int days)
{
    // With days = 30, a log dated 30 days before today is kept and one dated 31 days before is
    // removed.
    const QDate oldestKept = today.addDays(-days);
    QDir folder(logFolder());
    const QString suffix = QStringLiteral("Log.txt");
    for (const QString &name : folder.entryList({QLatin1Char('*') + suffix}, QDir::Files)) {
        const QDate day = QDate::fromString(name.chopped(suffix.size()), QStringLiteral("yyyy-MM-dd"));
        // Files matching *Log.txt whose name does not begin with a yyyy-MM-dd date are left alone.
        if (day.isValid() && day < oldestKept)
            folder.remove(name);
    }
}

}  // namespace lc
