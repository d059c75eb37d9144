#pragma once
#include "store/DbError.h"
#include <QHash>
#include <QString>
#include <list>

struct sqlite3;
struct sqlite3_stmt;

namespace lc {

// The key every copy of the question database is encrypted with.
inline constexpr char kDatabaseKey[] = "mordakvPRES#4913~HqX";

// The page sizes an encrypted database is read with, the first for new files.
// Pages of 4 KiB hold several questions each: a search reads every question
// text, and fewer pages mean fewer to find, decrypt and write. Files made
// with SQLCipher's former 1 KiB pages still open.
inline constexpr int kCipherPageSizes[] = {4096, 1024};

// One SQLCipher connection. Opening never creates or writes a file; a wrong
// key, a damaged file and a file without tables are reported at open, not at
// the first statement. Prepared statements are
// cached by their text and reused.
class Connection {
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Opens an existing database with at least one table, keyed with `key`
    // (empty: a plain SQLite file).
    void open(const QString &path, const QByteArray &key = kDatabaseKey);
    // Creates a new, empty database file (for the database builder and backups).
    void create(const QString &path, const QByteArray &key = kDatabaseKey, int pageSize = kCipherPageSizes[0]);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    QString path() const { return path_; }
    // The page size the open file is encrypted with.
    int cipherPageSize() const { return pageSize_; }

    // Runs one or more statements without results.
    void execute(const QString &sql);

    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;

    // The row id of the row the last insert added.
    qint64 lastInsertId() const;

    // A reset statement for `sql`, from the cache or freshly prepared.
    sqlite3_stmt *prepare(const QString &sql);
    // Throw DbError for the last failure on this connection, in the user's
    // words: its cause and what to do, after `doing` (what failed, shown) or
    // without the statement `sql` (which goes to the log with SQLite's text).
    [[noreturn]] void fail(const QString &doing) const;
    [[noreturn]] void failStatement(const QString &sql) const;
    sqlite3 *handle() const { return db_; }

private:
    int openWith(const QString &path, const QByteArray &key, int flags, int pageSize, bool lastTry);
    int tableCount(bool lastTry);
    void finalizeAll();
    void requireOpen() const;

    sqlite3 *db_ = nullptr;
    QString path_;
    int pageSize_ = 0;
    // Statement cache with least-recently-used eviction.
    std::list<QString> lru_;
    struct Cached {
        sqlite3_stmt *stmt;
        std::list<QString>::iterator pos;
    };
    QHash<QString, Cached> cache_;
    static constexpr qsizetype kCacheLimit = 256;
};

// Commits only when told; rolls back in its destructor otherwise, so a failed
// operation never leaves a transaction open.
class Transaction {
public:
    explicit Transaction(Connection &c) : c_(c) { c_.startTransaction(); }
    ~Transaction();
    void commit();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

private:
    Connection &c_;
    bool done_ = false;
};

}  // namespace lc
