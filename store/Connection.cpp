#include "store/Connection.h"
#include "base/ProcessLog.h"
#include <QDir>
#include <QFileInfo>
#include <cstdlib>
#include <iterator>
#include <sqlcipher/sqlite3.h>

namespace lc {

namespace {

// What a failed statement's result code means to the user, and what to do.
QString causeOf(int code)
{
    switch (code & 0xff) {
    case SQLITE_FULL: return QStringLiteral("磁盘已满，数据没有保存。请在磁盘上腾出空间后再试。");
    case SQLITE_IOERR:
        return QStringLiteral("读写数据库文件失败，数据没有保存（磁盘可能已满或出了故障）。请检查磁盘后再试。");
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH:
        return QStringLiteral("没有写入数据库文件的权限，数据没有保存。请检查数据库文件和所在文件夹的权限。");
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return QStringLiteral("数据库正被占用，请稍后再试。");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return QStringLiteral("数据库文件已损坏。请用“数据恢复”恢复一份备份。");
    case SQLITE_NOMEM: return QStringLiteral("内存不足。请关闭其他程序后再试。");
    case SQLITE_CONSTRAINT: return QStringLiteral("数据不符合数据库的要求，没有保存。");
    default:
        return QStringLiteral(
                   "数据库操作失败（错误码 %1）。请重新启动程序后再试；仍然失败时请用“数据恢复”恢复一份备份。")
            .arg(code);
    }
}

// The English text of SQLite and the statement go to the log, not to the user.
void logFailure(const QString &cause, const QString &sqliteText, const QString &statement)
{
    try {
        ProcessLog(QStringLiteral("%1  [%2]  %3").arg(cause, sqliteText, statement));
    } catch (const std::exception &) {
        // Without a log (or on a full disk) the user's message still says it.
    }
}

}  // namespace

Connection::~Connection() { close(); }

void Connection::open(const QString &path, const QByteArray &key)
{
    const QFileInfo file(path);
    if (!file.exists())
        throw DbError(QStringLiteral("数据库文件不存在：%1").arg(QDir::toNativeSeparators(path)));
    // Reading a pipe or a device would wait or never end.
    if (!file.isFile())
        throw DbError(QStringLiteral("%1 是%2，不是数据库文件。请移走它，或选择本程序的数据库文件。")
                          .arg(QDir::toNativeSeparators(path),
                               file.isDir() ? QStringLiteral("文件夹") : QStringLiteral("管道或设备")));
    // Only the file's own page size decrypts its first page: each is tried in turn.
    int tables = -1;
    for (size_t i = 0; tables < 0; ++i)
        tables = openWith(path, key, SQLITE_OPEN_READWRITE, kCipherPageSizes[i],
                          key.isEmpty() || i + 1 == std::size(kCipherPageSizes));
    // An empty file reads as a database without tables; the first write would
    // turn it into one. Only create() makes a database.
    if (tables == 0) {
        close();
        throw DbError(
            QStringLiteral("文件为空或没有数据表，不是本程序的数据库：%1").arg(QDir::toNativeSeparators(path)));
    }
}

void Connection::create(const QString &path, const QByteArray &key, int pageSize)
{
    openWith(path, key, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, pageSize, true);
}

// Opens the file and returns the number of its tables; -1, closed again, when
// the key and page size do not decrypt it and this is not the last try.
int Connection::openWith(const QString &path, const QByteArray &key, int flags, int pageSize, bool lastTry)
{
    close();
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString why = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("内存不足");
        sqlite3_close(db);
        throw DbError(QStringLiteral("无法打开数据库 %1：%2").arg(QDir::toNativeSeparators(path), why));
    }
    db_ = db;
    path_ = path;
    pageSize_ = pageSize;
    if (!key.isEmpty()
        && (sqlite3_key(db_, key.constData(), int(key.size())) != SQLITE_OK
            || sqlite3_exec(db_, QByteArray("pragma cipher_page_size=" + QByteArray::number(pageSize)).constData(),
                            nullptr, nullptr, nullptr)
                   != SQLITE_OK)) {
        close();
        throw DbError(QStringLiteral("无法为数据库设置加密密钥：%1").arg(path));
    }
    // Exclusive before the first read: a database in WAL mode then keeps its
    // WAL index in the process's memory, with no shared-memory file beside it.
    sqlite3_exec(db_, "pragma locking_mode=exclusive", nullptr, nullptr, nullptr);
    const int tables = tableCount(lastTry);
    if (tables < 0)
        return tables;
    sqlite3_busy_timeout(db_, 2000);
    // 128 MiB of decrypted pages at most: a search reads every question and
    // option text, and of a 100,000-question bank these all stay in memory.
    sqlite3_exec(db_, "pragma cache_size=-131072", nullptr, nullptr, nullptr);
    return tables;
}

// The first read of the schema decrypts page 1: a wrong key or a file that is
// no database fails here, not at the first statement of a window.
int Connection::tableCount(bool lastTry)
{
    int tables = 0;
    const int rc = sqlite3_exec(
        db_, "select count(*) from sqlite_master where type='table'",
        [](void *count, int, char **values, char **) {
            *static_cast<int *>(count) = atoi(values[0]);
            return 0;
        },
        &tables, nullptr);
    if (rc == SQLITE_OK)
        return tables;
    if (rc == SQLITE_NOTADB && !lastTry) {
        close();
        return -1;
    }
    const QString p = QDir::toNativeSeparators(path_);
    close();
    if (rc == SQLITE_NOTADB)
        throw DbError(QStringLiteral("数据库加密密钥无效，或文件不是本程序的数据库：%1").arg(p));
    if (rc == SQLITE_CORRUPT)
        throw DbError(QStringLiteral("数据库文件已损坏（不完整或被改动）：%1").arg(p));
    throw DbError(
        QStringLiteral("无法读取数据库 %1：%2（错误码 %3）").arg(p, QLatin1String(sqlite3_errstr(rc))).arg(rc));
}

void Connection::close()
{
    finalizeAll();
    if (db_)
        sqlite3_close(db_);
    db_ = nullptr;
}

void Connection::finalizeAll()
{
    for (const Cached &entry : std::as_const(cache_))
        sqlite3_finalize(entry.stmt);
    cache_.clear();
    lru_.clear();
}

void Connection::requireOpen() const
{
    if (!db_)
        throw DbError(QStringLiteral("数据库未连接，无法执行操作。"));
}

void Connection::fail(const QString &doing) const
{
    const QString cause = causeOf(sqlite3_extended_errcode(db_));
    logFailure(cause, QString::fromUtf8(sqlite3_errmsg(db_)), doing);
    throw DbError(doing + QStringLiteral("：") + cause);
}

void Connection::failStatement(const QString &sql) const
{
    const QString cause = causeOf(sqlite3_extended_errcode(db_));
    logFailure(cause, QString::fromUtf8(sqlite3_errmsg(db_)), sql);
    throw DbError(cause);
}

void Connection::execute(const QString &sql)
{
    requireOpen();
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        failStatement(sql);
}

sqlite3_stmt *Connection::prepare(const QString &sql)
{
    requireOpen();
    auto found = cache_.find(sql);
    if (found != cache_.end()) {
        lru_.splice(lru_.begin(), lru_, found->pos);
        sqlite3_reset(found->stmt);
        sqlite3_clear_bindings(found->stmt);
        return found->stmt;
    }
    sqlite3_stmt *stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &stmt, nullptr) != SQLITE_OK)
        failStatement(sql);
    if (cache_.size() >= kCacheLimit) {
        auto last = cache_.find(lru_.back());
        sqlite3_finalize(last->stmt);
        cache_.erase(last);
        lru_.pop_back();
    }
    lru_.push_front(sql);
    cache_.insert(sql, Cached{stmt, lru_.begin()});
    return stmt;
}

qint64 Connection::lastInsertId() const
{
    requireOpen();
    return sqlite3_last_insert_rowid(db_);
}

void Connection::startTransaction() { execute(QStringLiteral("begin")); }
void Connection::commit() { execute(QStringLiteral("commit")); }

void Connection::rollback()
{
    if (inTransaction())
        execute(QStringLiteral("rollback"));
}

bool Connection::inTransaction() const { return db_ && !sqlite3_get_autocommit(db_); }

Transaction::~Transaction()
{
    if (done_)
        return;
    try {
        c_.rollback();
    } catch (...) {
        // The connection is gone or broken: nothing is left to roll back.
    }
}

void Transaction::commit()
{
    c_.commit();
    done_ = true;
}

}  // namespace lc
