// lcdb: builds, generates and inspects question databases.
#include "lcdb/BankBuilder.h"
#include "lcdb/SyntheticBank.h"
#include "render/PageSkeleton.h"
#include "render/PracticePage.h"
#include "render/QuestionPages.h"
#include "store/BankCounts.h"
#include "store/DataModule.h"
#include "store/SearchIndex.h"
#include <QCoreApplication>
#include <QTextStream>

namespace {

// Normal results go to standard output, and usage text and errors go to standard error.
QTextStream out(stdout);
QTextStream err(stderr);

int usage()
{
    err << "usage:\n"
           "  lcdb build SOURCE_DIR OUT.db3           build the encrypted database from its sources\n"
           "  lcdb generate --questions N [--chapters M] [--chapter-size K] OUT.db3\n"
           "                                          a large synthetic bank for benchmarks\n"
           "  lcdb sql DB.db3 \"select ...\"            run a statement and print its rows\n"
           "  lcdb page DB.db3 TREE_ID [--full] [--collection FTYPE]\n"
           "                                          the practice page fragment of a chapter; --full: the\n"
           "                                          whole page text; --collection FTYPE (1 to 4): the\n"
           "                                          chapter's page in that collection of the collections view\n";
    // Exit code 2 marks a bad command line; 1 marks a failure caught in main.
    return 2;
}

int runSql(const QString &file, const QString &sql)
{
    lc::Connection db;
    db.open(file);
    lc::Query q(db);
    q.setSql(sql);
    // Anything whose trimmed text does not start with "select", in any case, is executed as a
    // change, and nothing is printed but the count.
    if (!sql.trimmed().startsWith(QStringLiteral("select"), Qt::CaseInsensitive)) {
        q.exec();
        out << q.rowsAffected() << " rows changed\n";
        // The statement may have changed the questions: their counts and
        // the search index follow.
        lc::storeBankCounts(db);
        lc::ensureSearchIndex(db);
        return 0;
    }
    // Prints a header of column names, then one line per row, with columns separated by '|'.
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
        // A flag given without a following value reads as -1. A value that is not a number reads
        // as 0, which for --chapters and --chapter-size means their default.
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

// Prints a chapter's page as the practice window (or, with --collection, the
// collections view) builds it, through the same renderers.
int page(QStringList args)
{
    // --full may stand anywhere and is removed before the positional arguments are counted.
    const bool full = args.removeAll(QStringLiteral("--full")) > 0;
    std::optional<lc::CollectionKind> collection;
    const qsizetype at = args.indexOf(QStringLiteral("--collection"));
    if (at >= 0 && at + 1 < args.size()) {
        bool ok = false;
        // The value is taken out before the flag itself, so that `at` still points at the flag
        // when it is removed.
        const qint64 number = args.takeAt(at + 1).toLongLong(&ok);
        collection = ok ? lc::collectionKind(number) : std::nullopt;
        args.removeAt(at);
    }
    // What remains must be exactly DB and TREE_ID. A --collection without a value, or with one
    // that names no collection, ends in usage.
    if (args.size() != 2 || (at >= 0 && !collection))
        return usage();
    const QString treeId = args.at(1);
    lc::DataModule dm;
    dm.connection.open(args.at(0));
    lc::Query chapter(dm.connection);
    chapter.open(QStringLiteral("select LEVEL_TYPE from ICOM_QUESTION_TREE_TABLE where TREE_ID=?"), {treeId});
    if (chapter.eof())
        throw lc::DbError(QStringLiteral("没有 TREE_ID 为 %1 的章节").arg(treeId));
    const std::optional<lc::QuestionKind> kind = lc::questionKind(chapter.asInt(QStringLiteral("LEVEL_TYPE")));
    const std::optional<QString> fragment = !kind        ? std::nullopt
                                            : collection ? lc::collectionFragment(dm, *kind, treeId, *collection)
                                                         : lc::practiceFragment(dm, *kind, treeId);
    // A LEVEL_TYPE that is not a kind, or a kind without this page, is reported but still exits
    // with 0.
    if (!fragment) {
        err << "lcdb: chapter " << treeId << " of kind " << chapter.asString(QStringLiteral("LEVEL_TYPE"))
            << " has no such page\n";
        return 0;
    }
    out << (full ? lc::pageText(*fragment) : *fragment);
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const QString command = args.takeFirst();
    try {
        // build and sql need exactly two arguments; any other count falls through to usage.
        if (command == QLatin1String("build") && args.size() == 2) {
            lcdb::BankBuilder::buildFolder(args.at(0), args.at(1));
            out << "wrote " << args.at(1) << '\n';
            return 0;
        }
        if (command == QLatin1String("generate"))
            return generate(args);
        if (command == QLatin1String("sql") && args.size() == 2)
            return runSql(args.at(0), args.at(1));
        if (command == QLatin1String("page"))
            return page(args);
    } catch (const std::exception &e) {
        err << "lcdb: " << QString::fromUtf8(e.what()) << '\n';
        return 1;
    }
    // Reached for an unknown command or a wrong argument count.
    return usage();
}
