#pragma once
#include "store/Connection.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

namespace lc {

// A statement with bound values and the rows it returned.
//
// The text is kept like a list of lines (clear, add, set); `open()` runs a
// select and keeps its rows for walking (`first`, `next`, `eof`) and for
// reading fields by name without regard to case or by position; `exec()` runs
// an insert, update or delete. A query opened on "select * from TABLE ..." can
// also write rows of that table: `append()` or `edit()`, `setField()`, `post()`.
// Values reach the statement only as bound parameters: positional `?` in order
// of `bind()`, named `:NAME` through `setParam()`.
class Query {
public:
    explicit Query(Connection &connection, const QString &designSql = {});

    // Statement text.
    void clearSql();
    void addSql(const QString &line);
    void setSql(const QString &sql);
    QString sql() const { return text_; }

    // Bound values, kept until the text changes.
    Query &bind(const QVariant &value);
    void setParam(const QString &name, const QVariant &value);

    void open();
    void exec();
    // The usual sequence in one call: close, set the text, bind, open or execute.
    Query &open(const QString &sql, const QVariantList &values = {});
    void exec(const QString &sql, const QVariantList &values = {});
    void close();
    bool active() const { return active_; }
    int rowsAffected() const { return affected_; }

    // Rows.
    int recordCount() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.isEmpty(); }
    bool eof() const { return pos_ >= rows_.size(); }
    void first();
    void next();
    int recNo() const { return pos_; }
    void setRecNo(int row);
    // Moves to the first row whose field equals `value` (compared as text).
    bool locate(const QString &field, const QVariant &value);

    // Fields of the current row.
    int fieldCount() const { return int(shape_->names.size()) - shape_->offset; }
    QString fieldName(int index) const { return shape_->names.value(index + shape_->offset); }
    int fieldIndex(const QString &name) const;
    QVariant value(const QString &name) const { return valueAt(requireField(name)); }
    QVariant value(int index) const { return valueAt(index + shape_->offset); }
    bool isNull(const QString &name) const { return value(name).isNull(); }
    QString asString(const QString &name) const { return text(value(name)); }
    QString asString(int index) const { return text(value(index)); }
    qint64 asInt(const QString &name) const { return integer(value(name), name); }
    qint64 asInt(int index) const { return integer(value(index), fieldName(index)); }
    double asFloat(const QString &name) const;

    // Writing a row of the table the query was opened on.
    void append();
    void edit();
    void setField(const QString &name, const QVariant &value);
    void post();
    void cancel();

    // The detail query is reopened with the master's field as its parameter
    // whenever this query's current row changes.
    void linkDetail(Query &detail, const QString &masterField, const QString &param);

    static QString text(const QVariant &v);

private:
    enum class State { Browse, Insert, Edit };
    void run(bool select);
    void bindAll(sqlite3_stmt *stmt) const;
    int column(const QString &name) const;
    int requireField(const QString &name) const;
    QVariant valueAt(int column) const;
    qint64 integer(const QVariant &v, const QString &name) const;
    QString writableTable() const;
    void currentChanged();

    Connection &c_;
    QString text_;  // the lines of the statement, joined by line breaks
    QVariantList positional_;
    QHash<QString, QVariant> named_;
    bool active_ = false;
    int affected_ = 0;
    // What a statement text needs once, not at every run.
    struct Shape {
        QString runText;
        QString table;   // set for "select * from TABLE ...": the rows may be written
        int offset = 0;  // 1 when column 0 holds the row id of `table`
        QStringList names;
        QHash<QString, int> index;  // lower-case names
        QHash<QString, int> exact;  // names as the statement spells them
    };
    std::shared_ptr<const Shape> shape_;
    QHash<QString, std::shared_ptr<const Shape>> shapes_;
    std::shared_ptr<const Shape> describe(const QString &text, bool select) const;
    QVector<QVariantList> rows_;
    int pos_ = 0;
    State state_ = State::Browse;
    QHash<QString, QVariant> pending_;
    Query *detail_ = nullptr;
    QString masterField_, detailParam_;
};

}  // namespace lc
