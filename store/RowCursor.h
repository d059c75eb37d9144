#pragma once
#include <QByteArrayView>
#include <QString>

struct sqlite3_stmt;

namespace lc {

class Connection;

// Walks the rows of a select without parameters one by one, keeping none:
// for reading many rows once (Query keeps every row of its result). The
// statement comes from the connection's cache and is reset when the cursor
// goes. A failing step throws DbError.
class RowCursor {
public:
    RowCursor(Connection &db, const QString &sql);
    ~RowCursor();
    RowCursor(const RowCursor &) = delete;
    RowCursor &operator=(const RowCursor &) = delete;

    // Moves to the next row; false after the last.
    bool next();
    qint64 integer(int column) const;
    bool isNull(int column) const;
    // The column's text, valid until the next step.
    QByteArrayView text(int column) const;

private:
    Connection &db_;
    QString sql_;
    sqlite3_stmt *stmt_;
};

}  // namespace lc
