#include "backup/DataBackup.h"
#include "base/FileReplace.h"
#include "base/ProgramFolder.h"
#include "store/DataModule.h"
#include "store/DatabaseCopy.h"
#include "store/Schema.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <filesystem>

namespace lc {

namespace {

QString shown(const QString &path) { return QDir::toNativeSeparators(path); }

// A second name for the database file, to put it back if the restore fails
// after the rename: a hard link, or a copy where links are not supported.
void keepPrevious(const QString &database, const QString &previous)
{
    QFile::remove(previous);
    if (!QFile::exists(database))
        return;
    std::error_code error;
    std::filesystem::create_hard_link(QFile::encodeName(database).toStdString(),
                                      QFile::encodeName(previous).toStdString(), error);
    if (error)
        copyFileDurably(database, previous);
}

// The temporary files of the backups under way, one path a line.
QString partsListPath() { return writablePath() + QStringLiteral("backup-parts.txt"); }

void notePart(const QString &part)
{
    QFile list(partsListPath());
    if (list.open(QIODevice::Append))
        list.write(QFile::encodeName(part) + '\n');
}

// A restore's copy and the name the previous database was kept under.
QStringList restoreLeftovers()
{
    const QFileInfo database(DataModule::databasePath());
    QStringList found;
    const QString restoreFiles = database.fileName() + QStringLiteral(".restore*");
    const QString previous = database.fileName() + QStringLiteral(".previous");
    for (const QFileInfo &f : database.dir().entryInfoList({restoreFiles, previous}, QDir::Files | QDir::Hidden))
        found << f.filePath();
    return found;
}

}  // namespace

void removeStaleParts()
{
    QFile list(partsListPath());
    if (list.open(QIODevice::ReadOnly))
        for (const QByteArray &line : list.readAll().split('\n'))
            if (!line.isEmpty()) {
                const QString part = QFile::decodeName(line);
                QFile::remove(part);
                QFile::remove(part + QStringLiteral("-journal"));
            }
    list.close();
    QFile::remove(partsListPath());
    for (const QString &file : restoreLeftovers())
        QFile::remove(file);
}

QString defaultBackupName(const QDate &day) { return kBackupStem + day.toString(QStringLiteral("yyyyMMdd")); }

bool isBackupPath(const QString &path) { return path.contains(kBackupStem); }

void takeBackup(DataModule &dm, const QString &target)
{
    removeStaleParts();
    notePart(backupPartPath(target));
    auto forgetPart = qScopeGuard([] { QFile::remove(partsListPath()); });
    backupDatabase(dm.connection, target);
}

void restoreBackup(DataModule &dm, const QString &source)
{
    const QString database = DataModule::databasePath();
    const QString staged = database + QStringLiteral(".restore");
    const QString previous = database + QStringLiteral(".previous");
    removeStaleParts();
    auto cleanUp = qScopeGuard([&] {
        QFile::remove(staged);
        QFile::remove(previous);
    });
    Connection().open(source);  // no database of this program: nothing is copied
    copyFileDurably(source, staged);
    requireQuestionDatabase(staged);
    {
        // The statements the program opens at start run on the copy first.
        DataModule trial;
        trial.open(staged);
    }
    // The previous file holds every answer, also those still in the WAL.
    if (dm.connection.isOpen())
        dm.connection.execute(QStringLiteral("pragma wal_checkpoint(truncate)"));
    keepPrevious(database, previous);

    dm.close();
    try {
        // A journal left beside the database belongs to the old file; opened
        // with the new one, it would be played into it.
        for (const char *side : {"-journal", "-wal", "-shm"})
            QFile::remove(database + QLatin1String(side));
        if (!replaceFile(staged, database))
            throw DbError(QStringLiteral("无法替换数据库文件 %1").arg(shown(database)));
        dm.open();
        requireProgramTables(dm.connection);
    } catch (...) {
        if (QFile::exists(previous))
            replaceFile(previous, database);
        try {
            dm.open();
        } catch (const DbError &) {
            // The previous database could not be opened before either.
        }
        throw;
    }
}

}  // namespace lc
