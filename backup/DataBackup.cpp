#include "backup/DataBackup.h"
#include "base/FileReplace.h"
#include "store/DataModule.h"
#include "store/DatabaseCopy.h"
#include <QDir>
#include <QFile>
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

}  // namespace

QString defaultBackupName(const QDate &day) { return kBackupStem + day.toString(QStringLiteral("yyyyMMdd")); }

bool isBackupPath(const QString &path) { return path.contains(kBackupStem); }

void takeBackup(DataModule &dm, const QString &target) { backupDatabase(dm.connection, target); }

void restoreBackup(DataModule &dm, const QString &source)
{
    const QString database = DataModule::databasePath();
    const QString staged = database + QStringLiteral(".restore");
    const QString previous = database + QStringLiteral(".previous");
    auto cleanUp = qScopeGuard([&] {
        QFile::remove(staged);
        QFile::remove(previous);
    });
    Connection().open(source);  // no database of this program: nothing is copied
    copyFileDurably(source, staged);
    requireQuestionDatabase(staged);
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
