#include "store/DatabaseCopy.h"
#include "base/FileReplace.h"
#include "base/ProgramFolder.h"
#include "store/Connection.h"
#include "store/Query.h"
#include "store/Schema.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <sqlcipher/sqlite3.h>

namespace lc {

namespace {

QString shown(const QString &path) { return QDir::toNativeSeparators(path); }

// Copies every page of `source` into the empty database `copy`.
void copyPages(Connection &source, Connection &copy)
{
    sqlite3_backup *backup = sqlite3_backup_init(copy.handle(), "main", source.handle(), "main");
    if (!backup)
        copy.fail(QStringLiteral("无法开始备份到 %1").arg(shown(copy.path())));
    sqlite3_backup_step(backup, -1);
    if (sqlite3_backup_finish(backup) != SQLITE_OK)
        copy.fail(QStringLiteral("备份到 %1 未完成").arg(shown(copy.path())));
}

}  // namespace

void backupDatabase(Connection &source, const QString &target)
{
    if (!source.isOpen())
        throw DbError(QStringLiteral("数据库未连接，无法备份。"));
    // Renaming a copy over the open file would leave the program writing to
    // a file that is gone.
    if (QFileInfo(target).canonicalFilePath() == QFileInfo(source.path()).canonicalFilePath())
        throw DbError(QStringLiteral("备份不能写在数据库文件 %1 上").arg(shown(target)));
    // Said in the user's words before SQLite says it of the temporary file.
    const QString folder = QFileInfo(target).absolutePath();
    if (!QFileInfo(folder).isDir())
        throw DbError(QStringLiteral("文件夹 %1 不存在").arg(shown(folder)));
    if (!isWritableFolder(folder))
        throw DbError(QStringLiteral("文件夹 %1 不能写入，请选择其他文件夹").arg(shown(folder)));
    const QString part = backupPartPath(target);
    QFile::remove(part);
    auto removePart = qScopeGuard([&part] { QFile::remove(part); });
    {
        Connection copy;
        copy.create(part, kDatabaseKey, source.cipherPageSize());
        copyPages(source, copy);
        // The copy takes the source's WAL mode with its first page; a backup
        // is one file with a rollback journal, readable where nothing can be
        // written beside it.
        copy.execute(QStringLiteral("pragma journal_mode=delete"));
    }
    if (!replaceFile(part, target))
        throw DbError(QStringLiteral("无法写入备份文件 %1").arg(shown(target)));
}

QString backupPartPath(const QString &target) { return target + QStringLiteral(".part"); }

void requireQuestionDatabase(const QString &path)
{
    Connection db;
    db.open(path);
    requireProgramTables(db);
    const QString check = Query(db).open(QStringLiteral("pragma quick_check")).asString(0);
    if (check != QLatin1String("ok"))
        throw DbError(QStringLiteral("数据库 %1 已损坏：%2").arg(shown(path), check));
}

}  // namespace lc
