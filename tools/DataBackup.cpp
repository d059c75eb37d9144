#include "tools/DataBackup.h"
#include "base/FileReplace.h"
#include "store/DatabaseCopy.h"
#include "store/DmSqlite.h"
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QScopeGuard>
#include <filesystem>

namespace lc {

namespace {

QString shown(const QString &path) { return QDir::toNativeSeparators(path); }

// Copies a file to `target` (created anew, flushed to disk, renamed into place).
void copyDurably(const QString &source, const QString &target)
{
    QFile in(source);
    QSaveFile out(target);
    if (!in.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("无法读取 %1：%2").arg(shown(source), in.errorString()));
    if (!out.open(QIODevice::WriteOnly))
        throw DbError(QStringLiteral("无法写入 %1：%2").arg(shown(target), out.errorString()));
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() || out.write(chunk) != chunk.size())
            throw DbError(QStringLiteral("复制 %1 失败").arg(shown(source)));
    }
    if (!out.commit())
        throw DbError(QStringLiteral("无法写入 %1：%2").arg(shown(target), out.errorString()));
}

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
        copyDurably(database, previous);
}

}  // namespace

QString defaultBackupName(const QDate &day) { return kBackupStem + day.toString(QStringLiteral("yyyyMMdd")); }

bool isBackupPath(const QString &path) { return path.contains(kBackupStem); }

void takeBackup(TDm_Sqlite &dm, const QString &target) { backupDatabase(dm.UniConnection_Lc, target); }

void restoreBackup(TDm_Sqlite &dm, const QString &source)
{
    const QString database = TDm_Sqlite::databasePath();
    const QString staged = database + QStringLiteral(".restore");
    const QString previous = database + QStringLiteral(".previous");
    auto cleanUp = qScopeGuard([&] {
        QFile::remove(staged);
        QFile::remove(previous);
    });
    Connection().open(source);  // no database of this program: nothing is copied
    copyDurably(source, staged);
    requireQuestionDatabase(staged);
    keepPrevious(database, previous);

    dm.Disconnect();
    try {
        QFile::remove(database + QStringLiteral("-journal"));
        if (!replaceFile(staged, database))
            throw DbError(QStringLiteral("无法替换数据库文件 %1").arg(shown(database)));
        dm.DataModuleCreate();
    } catch (...) {
        if (QFile::exists(previous))
            replaceFile(previous, database);
        try {
            dm.DataModuleCreate();
        } catch (const DbError &) {
            // The previous database could not be opened before either.
        }
        throw;
    }
}

}  // namespace lc
