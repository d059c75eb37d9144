#include "store/Schema.h"
#include "store/Connection.h"
#include "store/Query.h"
#include "store/RecordTables.h"
#include <QDir>
#include <QFile>
#include <QSet>

namespace lc {

namespace {

// The tables `db` holds (views are no tables), by name in lower case.
QSet<QString> tableNames(Connection &db)
{
    QSet<QString> names;
    Query q(db);
    for (q.open(QStringLiteral("select name from sqlite_master where type='table'")); !q.eof(); q.next())
        names.insert(q.asString(0).toLower());
    return names;
}

// The statement that lists the columns of `table` (a name of the schema,
// quoted as an identifier), in their order.
QString columnsOf(const QString &table)
{
    return QStringLiteral("pragma table_info(\"%1\")").arg(QString(table).replace(u'"', QLatin1String("\"\"")));
}

// The column names of `table` in `db`, in lower case; none when there is no
// such table.
QSet<QString> columnNames(Connection &db, const QString &table)
{
    QSet<QString> names;
    Query q(db);
    for (q.open(columnsOf(table)); !q.eof(); q.next())
        names.insert(q.asString(QStringLiteral("name")).toLower());
    return names;
}

struct Table {
    QString name;
    QStringList columns;
    bool optional;
};

// Every table the program uses, with its columns, read from an in-memory
// database made with the same statements as a delivered one.
QList<Table> programTables()
{
    Connection model;
    model.create(QStringLiteral(":memory:"), QByteArray());
    model.execute(questionDatabaseSchema());
    const QSet<QString> questionTables = tableNames(model);
    addRecordTables(model);
    QList<Table> tables;
    Query q(model);
    for (q.open(QStringLiteral("select name from sqlite_master where type='table' order by rowid")); !q.eof();
         q.next()) {
        const QString name = q.asString(0);
        Table table{name, {}, !questionTables.contains(name.toLower())};
        Query columns(model);
        for (columns.open(columnsOf(name)); !columns.eof(); columns.next())
            table.columns << columns.asString(QStringLiteral("name"));
        tables << table;
    }
    return tables;
}

}  // namespace

QString questionDatabaseSchema()
{
    QFile f(QStringLiteral(":/store/schema.sql"));
    if (!f.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("程序缺少内置的表结构，请重新安装本程序"));
    return QString::fromUtf8(f.readAll());
}

void requireProgramTables(Connection &db)
{
    const QString file = QDir::toNativeSeparators(db.path());
    const QSet<QString> present = tableNames(db);
    for (const Table &table : programTables()) {
        if (!present.contains(table.name.toLower())) {
            if (table.optional)
                continue;
            throw DbError(QStringLiteral("%1 不是本程序的数据库：缺少表 %2").arg(file, table.name));
        }
        const QSet<QString> columns = columnNames(db, table.name);
        for (const QString &column : table.columns)
            if (!columns.contains(column.toLower()))
                throw DbError(QStringLiteral("%1 不是本程序的数据库：表 %2 缺少列 %3").arg(file, table.name, column));
    }
}

}  // namespace lc
