// lcdb: builds, generates and inspects question databases.
#include "lcdb/BankBuilder.h"
#include "lcdb/SyntheticBank.h"
#include <QCoreApplication>
#include <QTextStream>

namespace {

QTextStream out(stdout);
QTextStream err(stderr);

int usage()
{
    err << "usage:\n"
           "  lcdb build SOURCE_DIR OUT.db3           build the encrypted database from its sources\n"
           "  lcdb generate --questions N [--chapters M] [--chapter-size K] OUT.db3\n"
           "                                          a large synthetic bank for benchmarks\n"
           "  lcdb sql DB.db3 \"select ...\"            run a statement and print its rows\n";
    return 2;
}

int runSql(const QString &file, const QString &sql)
{
    lc::Connection db;
    db.open(file);
    lc::Query q(db);
    q.setSql(sql);
    if (!sql.trimmed().startsWith(QStringLiteral("select"), Qt::CaseInsensitive)) {
        q.exec();
        out << q.rowsAffected() << " rows changed\n";
        return 0;
    }
    q.open();
    QStringList names;
    for (int i = 0; i < q.fieldCount(); ++i)
        names << q.fieldName(i);
    out << names.join(QLatin1Char('|')) << '\n';
    for (q.first(); !q.eof(); q.next()) {
        QStringList row;
        for (int i = 0; i < q.fieldCount(); ++i)
            row << (q.value(i).isNull() ? QStringLiteral("NULL") : q.asString(i));
        out << row.join(QLatin1Char('|')) << '\n';
    }
    return 0;
}

int generate(QStringList args)
{
    lcdb::SyntheticBank::Size size;
    QString outFile;
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        auto number = [&]() { return args.isEmpty() ? -1 : args.takeFirst().toInt(); };
        if (a == QLatin1String("--questions"))
            size.questions = number();
        else if (a == QLatin1String("--chapters"))
            size.chapters = number();
        else if (a == QLatin1String("--chapter-size"))
            size.firstChapter = number();
        else
            outFile = a;
    }
    if (outFile.isEmpty() || size.questions <= 0)
        return usage();
    lcdb::SyntheticBank::write(size, outFile);
    out << "wrote " << outFile << '\n';
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const QString command = args.takeFirst();
    try {
        if (command == QLatin1String("build") && args.size() == 2) {
            lcdb::BankBuilder::buildFolder(args.at(0), args.at(1));
            out << "wrote " << args.at(1) << '\n';
            return 0;
        }
        if (command == QLatin1String("generate"))
            return generate(args);
        if (command == QLatin1String("sql") && args.size() == 2)
            return runSql(args.at(0), args.at(1));
    } catch (const std::exception &e) {
        err << "lcdb: " << QString::fromUtf8(e.what()) << '\n';
        return 1;
    }
    return usage();
}
