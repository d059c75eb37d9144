/*
 * Steps a statement from the connection one row at a time and reads columns straight from SQLite,
 * without copying the rows. The destructor resets the statement so it can be used again.
 */
#include "store/RowCursor.h"
#include "store/Connection.h"
#include <sqlcipher/sqlite3.h>

namespace lc {

RowCursor::RowCursor(Connection &db, const QString &sql) : db_(db), sql_(sql), stmt_(db.prepare(sql)) {}

RowCursor::~RowCursor() { sqlite3_reset(stmt_); }

bool RowCursor::next()
{
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    // Reset before the failure is reported, leaving the statement ready for its next use.
    if (rc != SQLITE_DONE) {
        sqlite3_reset(stmt_);
        db_.failStatement(sql_);
    }
    return false;
}

qint64 RowCursor::integer(int column) const { return sqlite3_column_int64(stmt_, column); }

bool RowCursor::isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

QByteArrayView RowCursor::text(int column) const
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt_, column));
    return QByteArrayView(text, sqlite3_column_bytes(stmt_, column));
}

}  // namespace lc
