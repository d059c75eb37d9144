/*
 * Runs one SQL text through the connection, keeps every result row in memory, and lets the caller
 * walk those rows, read fields by name or position, and write rows back to a single table. run()
 * finds or builds a cached Shape for the text, then prepares the run text, binds the values and
 * fills rows_. first, next and setRecNo move pos_ and then call currentChanged(), which reopens a
 * linked detail query. append or edit switches to Insert or Edit state, setField collects values
 * in pending_, and post() writes them and patches the cached row. Changing the text or running
 * again goes through close(), which drops the rows and any pending edit.
 */
#include "store/Query.h"
#include <QDateTime>
#include <QRegularExpression>
#include <sqlcipher/sqlite3.h>

namespace lc {

namespace {

// "select * from TABLE" with nothing but a where/order/limit tail: the rows
// of one table, which the query may also write.
const QRegularExpression &singleTableSelect()
{
    // Built once on first use. It captures the table name when "select * from NAME" is followed
    // only by the end of the text, a semicolon, or where/order/limit: "select * from t order by x"
    // gives t, while "select * from t join u" does not match.
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*select\s+\*\s+from\s+([A-Za-z_][A-Za-z0-9_]*)\s*(;\s*$|$|(where|order|limit)\b))"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

// Converts by the column's storage type in the current row, so one column can yield different
// QVariant types from row to row.
QVariant columnValue(sqlite3_stmt *stmt, int i)
{
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(stmt, i));
    case SQLITE_NULL: return QVariant();
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, i)), sqlite3_column_bytes(stmt, i));
    // Text, read with its byte count rather than up to a terminator.
    default:
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, i)),
                                 sqlite3_column_bytes(stmt, i));
    }
}

// Each value is bound by its Qt type; every integer-like type, Bool included, becomes an SQLite
// integer.
void bindValue(sqlite3_stmt *stmt, int i, const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr: sqlite3_bind_null(stmt, i); return;
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: sqlite3_bind_int64(stmt, i, v.toLongLong()); return;
    case QMetaType::Double: sqlite3_bind_double(stmt, i, v.toDouble()); return;
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, because `b` and the UTF-8 temporaries
        // below go away once the call returns.
        sqlite3_bind_blob(stmt, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        return;
    }
    // Same text form as the record tables' times, so stored times sort as text.
    case QMetaType::QDateTime:
        sqlite3_bind_text(stmt, i,
                          v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toUtf8().constData(), -1,
                          SQLITE_TRANSIENT);
        return;
    // A null value of any other type binds NULL; everything else is bound as the UTF-8 text of
    // toString().
    default: {
        if (v.isNull()) {
            sqlite3_bind_null(stmt, i);
            return;
        }
        const QByteArray t = v.toString().toUtf8();
        sqlite3_bind_text(stmt, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    }
}

}  // namespace

// shape_ starts as an empty Shape, so fieldCount() is 0 and every name lookup fails until the
// first run.
Query::Query(Connection &connection, const QString &designSql) : c_(connection), shape_(std::make_shared<const Shape>())
{
    if (!designSql.isEmpty())
        text_ = designSql;
}

// The bound values go with the text, so they last only until the text is cleared or replaced.
void Query::clearSql()
{
    close();
    text_.clear();
    positional_.clear();
    named_.clear();
}

// Appending a line keeps the values already bound.
void Query::addSql(const QString &line)
{
    close();
    if (!text_.isEmpty())
        text_ += QLatin1Char('\n');
    text_ += line;
}

void Query::setSql(const QString &sql)
{
    clearSql();
    text_ = sql;
}

Query &Query::bind(const QVariant &value)
{
    positional_ << value;
    return *this;
}

// Names are stored in lower case, and bindAll lower-cases as well, so ":Id" and ":ID" share one
// value.
void Query::setParam(const QString &name, const QVariant &value) { named_.insert(name.toLower(), value); }

// Walks the statement's parameters in order. Named ones take their value from named_, and a name
// with no value binds NULL. Unnamed ones take positional_ values in turn, and extra values are
// ignored. For "a=? and b=:b and c=?" after bind(1), bind(2), parameter 1 gets 1, parameter 2 gets
// :b, and parameter 3 gets 2.
void Query::bindAll(sqlite3_stmt *stmt) const
{
    int next = 0;
    for (int i = 1, n = sqlite3_bind_parameter_count(stmt); i <= n; ++i) {
        const char *name = sqlite3_bind_parameter_name(stmt, i);
        // The parameter name includes its prefix character, which name + 1 drops. A plain "?" has
        // no name, and "?NNN" starts with '?', so both are positional.
        if (name && name[0] != '?') {
            bindValue(stmt, i, named_.value(QString::fromUtf8(name + 1).toLower()));
        } else {
            if (next >= positional_.size())
                throw DbError(QStringLiteral("语句缺少第 %1 个参数值：\n%2").arg(next + 1).arg(sql()));
            bindValue(stmt, i, positional_.at(next++));
        }
    }
}

// Works out what a statement text needs: whether it reads one writable table
// (then its row ids are read too) and its columns.
std::shared_ptr<const Query::Shape> Query::describe(const QString &text, bool select) const
{
    auto shape = std::make_shared<Shape>();
    shape->runText = text;
    if (select) {
        const auto m = singleTableSelect().match(text);
        if (m.hasMatch()) {
            shape->table = m.captured(1);
            // Column 0 of the run text becomes the row id, so field positions start at 1.
            shape->offset = 1;
            // Keeps the text from the '*' onward: "select * from t where x=1" runs as "select
            // _rowid_, * from t where x=1".
            shape->runText =
                QStringLiteral("select _rowid_, ") + text.mid(text.indexOf(QLatin1Char('*'), m.capturedStart()));
        }
    }
    // Prepared only to read its column names; it is not stepped here.
    sqlite3_stmt *stmt = c_.prepare(shape->runText);
    const int columns = sqlite3_column_count(stmt);
    for (int i = 0; i < columns; ++i)
        shape->names << QString::fromUtf8(sqlite3_column_name(stmt, i));
    // Of equal names (a join), the first column wins.
    for (int i = columns - 1; i >= shape->offset; --i) {
        // The loop stops before `offset`, so the row id column can never be found by name.
        shape->index.insert(shape->names.at(i).toLower(), i);
        shape->exact.insert(shape->names.at(i), i);
    }
    return shape;
}

void Query::run(bool select)
{
    close();
    const QString text = sql();
    // Select and exec of the same text need different shapes, because only a select gets the row
    // id rewrite.
    const QString key = (select ? QStringLiteral("s") : QStringLiteral("x")) + text;
    auto known = shapes_.constFind(key);
    if (known == shapes_.cend()) {
        // The cache is emptied whole at 32 entries; shape_ keeps its own reference, so the shape
        // in use survives.
        if (shapes_.size() >= 32)
            shapes_.clear();
        known = shapes_.insert(key, describe(text, select));
    }
    shape_ = *known;
    sqlite3_stmt *stmt = c_.prepare(shape_->runText);
    bindAll(stmt);
    const int columns = int(shape_->names.size());
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        QVariantList row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i)
            row << columnValue(stmt, i);
        rows_ << row;
    }
    // A failed step drops the rows read so far before the failure is reported.
    if (rc != SQLITE_DONE) {
        sqlite3_reset(stmt);
        close();
        c_.failStatement(text);
    }
    // Counts the rows changed by the statement just run on this connection; a select reports 0.
    affected_ = select ? 0 : sqlite3_changes(c_.handle());
    sqlite3_reset(stmt);
    active_ = true;
    currentChanged();
}

void Query::open() { run(true); }

void Query::exec()
{
    run(false);
    // run() set active_ and called currentChanged(); clearing active_ afterwards makes
    // writableTable() refuse a query that was only executed.
    active_ = false;
}

Query &Query::open(const QString &sql, const QVariantList &values)
{
    // setSql clears named values too, so any setParam call must come after this.
    setSql(sql);
    positional_ = values;
    open();
    return *this;
}

void Query::exec(const QString &sql, const QVariantList &values)
{
    setSql(sql);
    positional_ = values;
    exec();
}

// Keeps the shape and the bound values, so open() can run the same statement again.
void Query::close()
{
    active_ = false;
    rows_.clear();
    pos_ = 0;
    state_ = State::Browse;
    pending_.clear();
}

void Query::first()
{
    pos_ = 0;
    currentChanged();
}

void Query::next()
{
    // Stops at rows_.size(), the eof position; a linked detail still gets told, with a NULL
    // parameter.
    if (pos_ < rows_.size())
        ++pos_;
    currentChanged();
}

void Query::setRecNo(int row)
{
    // Clamped to 0..rowCount, where rowCount means eof: with 3 rows, setRecNo(7) gives 3.
    pos_ = qBound(0, row, int(rows_.size()));
    currentChanged();
}

bool Query::locate(const QString &field, const QVariant &value)
{
    const int column = requireField(field);
    // Both sides compare as text(), so a stored 1.0 matches 1; with no match the position stays
    // where it was.
    const QString wanted = text(value);
    for (int i = 0; i < rows_.size(); ++i) {
        if (text(rows_.at(i).at(column)) == wanted) {
            setRecNo(i);
            return true;
        }
    }
    return false;
}

// The column of a field name, without regard to case; -1 when there is none.
int Query::column(const QString &name) const
{
    // The exact spelling is tried first: with columns "Name" and "name", each is found as spelled,
    // and any other casing finds the first of them.
    const auto exact = shape_->exact.constFind(name);
    return exact != shape_->exact.cend() ? *exact : shape_->index.value(name.toLower(), -1);
}

int Query::fieldIndex(const QString &name) const
{
    const int c = column(name);
    // Positions leave out the row id column: with offset 1, column 3 is field 2.
    return c < shape_->offset ? -1 : c - shape_->offset;
}

int Query::requireField(const QString &name) const
{
    const int c = column(name);
    if (c < shape_->offset)
        throw DbError(QStringLiteral("字段 %1 不存在：\n%2").arg(name, sql()));
    return c;
}

QVariant Query::valueAt(int column) const
{
    // While editing, a pending value wins. A new row has no stored values, so unset fields read as
    // null; an edited row falls back to its cached value.
    if (state_ != State::Browse) {
        const auto found = pending_.constFind(shape_->names.value(column).toLower());
        if (found != pending_.constEnd())
            return *found;
        if (state_ == State::Insert)
            return {};
    }
    if (eof() || column < 0 || column >= shape_->names.size())
        return {};
    return rows_.at(pos_).at(column);
}

QString Query::text(const QVariant &v)
{
    // A whole double prints without a fraction (3.0 gives "3"); any other double uses 15
    // significant digits.
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        if (d == double(qint64(d)))
            return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    return v.toString();
}

qint64 Query::integer(const QVariant &v, const QString &name) const
{
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::LongLong)
        return v.toLongLong();
    bool ok = false;
    const QString t = text(v).trimmed();
    // Empty text counts as 0, but text that is not an integer throws: a double 2.5 becomes "2.5"
    // and fails.
    const qint64 n = t.isEmpty() ? 0 : t.toLongLong(&ok);
    if (!ok && !t.isEmpty())
        throw DbError(QStringLiteral("字段 %1 的值“%2”不是整数。").arg(name, t));
    return n;
}

double Query::asFloat(const QString &name) const
{
    const QVariant v = value(name);
    bool ok = true;
    // A null reads as 0; a value that will not convert, such as the text "abc", throws.
    const double d = v.isNull() ? 0.0 : v.toDouble(&ok);
    if (!ok)
        throw DbError(QStringLiteral("字段 %1 的值“%2”不是数字。").arg(name, text(v)));
    return d;
}

QString Query::writableTable() const
{
    // Only a query opened by open() on a single-table select may write rows.
    if (!active_ || shape_->table.isEmpty())
        throw DbError(QStringLiteral("只能在打开的单表查询（select * from 表）上写入行：\n%1").arg(sql()));
    return shape_->table;
}

void Query::append()
{
    writableTable();
    state_ = State::Insert;
    pending_.clear();
}

void Query::edit()
{
    writableTable();
    if (eof())
        throw DbError(QStringLiteral("没有可编辑的当前行：\n%1").arg(sql()));
    state_ = State::Edit;
    pending_.clear();
}

void Query::setField(const QString &name, const QVariant &value)
{
    if (state_ == State::Browse)
        throw DbError(QStringLiteral("设置字段 %1 前须先新增或编辑一行。").arg(name));
    requireField(name);
    // Stored in lower case, the same key the index map uses, so post() can find the column.
    pending_.insert(name.toLower(), value);
}

void Query::cancel()
{
    state_ = State::Browse;
    pending_.clear();
}

void Query::post()
{
    const QString table = writableTable();
    // The table check runs first, so calling this on a query that cannot write throws even with no
    // edit pending.
    if (state_ == State::Browse)
        return;
    QStringList columns;
    QVariantList values;
    for (auto it = pending_.cbegin(); it != pending_.cend(); ++it) {
        // The lower-case key finds the column through the index, and names gives the spelling the
        // statement used.
        columns << shape_->names.at(shape_->index.value(it.key()));
        values << it.value();
    }
    QString statement;
    if (state_ == State::Insert) {
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        // A new row with no fields set uses the table's defaults.
        statement = columns.isEmpty() ? QStringLiteral("insert into %1 default values").arg(table)
                                      : QStringLiteral("insert into %1 (%2) values (%3)")
                                            .arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    } else {
        // An edit that changed nothing writes nothing.
        if (columns.isEmpty()) {
            cancel();
            return;
        }
        QStringList sets;
        for (const QString &column : columns)
            sets << column + QStringLiteral("=?");
        statement = QStringLiteral("update %1 set %2 where _rowid_=?").arg(table, sets.join(QLatin1Char(',')));
        // The cached row id fills the last "?": pending {name:"x"} on row id 7 binds "x", 7.
        values << rows_.at(pos_).at(0);
    }
    sqlite3_stmt *stmt = c_.prepare(statement);
    for (int i = 0; i < values.size(); ++i)
        bindValue(stmt, i + 1, values.at(i));
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE)
        c_.failStatement(statement);

    // Keep the cached rows in step with the table.
    QVariantList row;
    if (state_ == State::Insert) {
        // Columns not set stay null in the cache even if the table filled them in; the row is not
        // read back.
        row.fill(QVariant(), shape_->names.size());
        row[0] = c_.lastInsertId();
    } else {
        row = rows_.at(pos_);
    }
    for (auto it = pending_.cbegin(); it != pending_.cend(); ++it)
        row[shape_->index.value(it.key())] = it.value();
    if (state_ == State::Insert) {
        rows_ << row;
        // The new row goes at the end and becomes current, whatever order the select used.
        pos_ = int(rows_.size()) - 1;
    } else {
        rows_[pos_] = row;
    }
    cancel();
    currentChanged();
}

void Query::linkDetail(Query &detail, const QString &masterField, const QString &param)
{
    // Held by pointer, not owned, so the detail query must outlive this one.
    detail_ = &detail;
    masterField_ = masterField;
    detailParam_ = param;
}

void Query::currentChanged()
{
    if (!detail_ || !active_)
        return;
    // The detail receives NULL when the master is at eof, and it reruns on every move.
    detail_->setParam(detailParam_, eof() ? QVariant() : value(masterField_));
    detail_->open();
}

}  // namespace lc
