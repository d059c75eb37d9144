// The question search and the collections view on a generated bank of
// 100,000 questions. The search of a three-character phrase over all three
// kinds with its hits stored, beside the bare LIKE statements as they are
// usually written (a join of questions and options) and beside the search's
// own statements alone; then entering a collection of 1,000 collected
// questions and opening its largest chapter page in the main window, once
// with a whole chapter of the bank, once with 500 of a 1,000-question chapter.
#include "Timing.h"
#include "browser/WebBrowser.h"
#include "lcdb/SyntheticBank.h"
#include "mainwin/DataTree.h"
#include "mainwin/MainWindow.h"
#include "render/QuestionPages.h"
#include "search/QuestionSearch.h"
#include "store/Collections.h"
#include "store/DataModule.h"
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <cstdio>

namespace {

constexpr int kRuns = 15;
constexpr int kCollected = 1000;
const QList<lc::QuestionKind> kAllKinds{lc::QuestionKind::SingleChoice, lc::QuestionKind::MultipleChoice,
                                        lc::QuestionKind::CaseAnalysis};

// A question with its options, each pair once: the statements as one would
// write them first.
QString joinedLikeSql(lc::QuestionKind kind)
{
    const lc::QuestionTables &t = lc::questionTables(kind);
    const QString upper = kind == lc::QuestionKind::CaseAnalysis ? QStringLiteral(",a.upper_level_id") : QString();
    return QStringLiteral("select distinct(a.level_id),a.tree_id") + upper + QStringLiteral(" from ") + t.levels
           + QStringLiteral(" a,") + t.options
           + QStringLiteral(
               " b where a.LEVEL_ID= b.LEVEL_ID and ((a.LEVEL_VALUE like ?) or (b.QUESTION_VALUE like ?))");
}

// Runs one statement per searchable kind with `values` bound; the rows.
int runStatements(lc::DataModule &dm, const std::function<QString(lc::QuestionKind)> &sql, const QVariantList &values)
{
    int rows = 0;
    lc::Query q(dm.connection);
    for (const lc::QuestionKind kind : kAllKinds)
        rows += q.open(sql(kind), values).recordCount();
    return rows;
}

void benchSearch(lc::DataModule &dm, const QString &phrase)
{
    const lc::PhraseMatch match(phrase);
    int joinedRows = 0, ownRows = 0;
    const QString pattern = QLatin1Char('%') + phrase + QLatin1Char('%');
    const std::vector<double> ms = bench::interleavedMedianMs(
        {
            [&] { lc::searchQuestions(dm, phrase, kAllKinds); },
            [&] {
                joinedRows = runStatements(dm, joinedLikeSql, {pattern, pattern});
            },
            [&] {
                ownRows = runStatements(
                    dm, [&](lc::QuestionKind kind) { return lc::searchHitsSql(kind, match); }, match.values());
            },
        },
        kRuns);
    const qint64 stored = lc::Query(dm.connection)
                              .open(QStringLiteral("select count(*) from tbl_collect where FUNCTION_TYPE=?"),
                                    {lc::code(lc::CollectionKind::SearchResults)})
                              .asInt(0);
    std::printf("search \"%s\" over all three kinds: %lld hits stored; median of %d runs\n", qPrintable(phrase), stored,
                kRuns);
    std::printf("  search, hits and chapter chains stored:  %8.2f ms (target: under 100)\n", ms[0]);
    std::printf("  bare LIKE statements, joined (%5d rows): %8.2f ms\n", joinedRows, ms[1]);
    std::printf("  the search's own statements (%5d rows): %8.2f ms\n", ownRows, ms[2]);
    std::printf("  ratio search / joined LIKE statements:   %8.2f (aim: within 2)\n", ms[0] / ms[1]);
}

// Replaces the collected questions by kCollected: `largest` of the first
// chapter, the rest five to a chapter over the single- and multiple-choice
// chapters of the bank.
qint64 collectQuestions(lc::DataModule &dm, int largest)
{
    lc::Query chapters(dm.connection), questions(dm.connection);
    for (const char *table : {"tbl_collect", "COLLECT_TREE"})
        questions.exec(QStringLiteral("delete from %1 where FUNCTION_TYPE=?").arg(QLatin1String(table)),
                       {lc::code(lc::CollectionKind::Collected)});
    chapters.open(QStringLiteral("select TREE_ID, LEVEL_TYPE from ICOM_QUESTION_TREE_TABLE where LEVEL_TYPE in (1, 2) "
                                 "order by ORDERNUMBER"));
    const qint64 first = chapters.asInt(0);
    int collected = 0;
    for (; !chapters.eof() && collected < kCollected; chapters.next()) {
        const auto kind = lc::questionKind(chapters.asInt(1)).value();
        const int wanted = collected == 0 ? largest : 5;
        questions.open(QStringLiteral("select LEVEL_ID from ") + lc::questionTables(kind).levels
                           + QStringLiteral(" where TREE_ID=? order by LEVEL_CODE limit ?"),
                       {chapters.asInt(0), std::min(wanted, kCollected - collected)});
        for (; !questions.eof(); questions.next(), ++collected)
            lc::collectQuestion(dm, {questions.asInt(0), kind, chapters.asInt(0)});
    }
    return first;
}

// Selects the node of the collections tree whose row is chapter `treeId`.
bool selectChapter(lc::MainWindow &main, lc::DataModule &dm, qint64 treeId)
{
    for (QTreeWidgetItemIterator it(main.findChild<lc::DataTree *>(QStringLiteral("collectionsTree"))); *it; ++it) {
        main.findChild<lc::DataTree *>(QStringLiteral("collectionsTree"))->setCurrentItem(*it);
        dm.collectionTree.setRecNo(main.findChild<lc::DataTree *>(QStringLiteral("collectionsTree"))->selectedRow());
        if (dm.collectionTree.asInt(QStringLiteral("TREE_ID")) == treeId)
            return true;
    }
    return false;
}

void benchCollection(lc::DataModule &dm, lc::MainWindow &main, int largestChapter)
{
    const qint64 largest = collectQuestions(dm, largestChapter);
    std::printf("collection of %d questions, the largest chapter holding %d\n", kCollected, largestChapter);
    // The engine's first start is not the view's cost: the first round is
    // left out.
    constexpr int kRounds = 6;
    std::vector<double> entered, shown, both;
    bool loaded = true;
    for (int round = 0; round < kRounds; ++round) {
        const double enter = bench::msOf([&] { main.openCollections(lc::CollectionKind::Collected); });
        if (!selectChapter(main, dm, largest)) {
            std::printf("  the largest chapter is not in the tree\n");
            return;
        }
        const double show = bench::msOf([&] {
            auto *tree = main.findChild<lc::DataTree *>(QStringLiteral("collectionsTree"));
            emit tree->itemClicked(tree->currentItem(), 0);
            loaded =
                main.findChild<lc::WebBrowser *>(QStringLiteral("collectionPage"))->waitUntilLoaded(30000) && loaded;
        });
        if (round > 0) {
            entered.push_back(enter);
            shown.push_back(show);
            both.push_back(enter + show);
        }
    }
    const double fragment = bench::msOf([&] {
        lc::collectionFragment(dm, lc::QuestionKind::SingleChoice, QString::number(largest),
                               lc::CollectionKind::Collected);
    });
    std::printf("  tree of %d nodes%s\n", dm.collectionTree.recordCount(), loaded ? "" : " (a page did not load)");
    bench::printSpread("entering 我的收藏:", entered);
    bench::printSpread("its largest chapter page, until shown:", shown);
    bench::printSpread("both together (target: under 300):", both);
    std::printf("  the page fragment alone:                         %8.2f ms\n", fragment);
}

}  // namespace

int main(int argc, char **argv)
{
    lc::WebBrowser::prepareApplication();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    qputenv("LC_HOME", dir.path().toUtf8());
    const QString file = dir.filePath(QStringLiteral("bench.db3"));
    std::printf("generating 100,000 questions ...\n");
    lcdb::SyntheticBank::write({100000, 0, 1000}, file);

    lc::DataModule dm;
    dm.connection.open(file);
    benchSearch(dm, QStringLiteral("心动过"));
    benchSearch(dm, QStringLiteral("白血病"));
    benchSearch(dm, QStringLiteral("CT见"));  // an ASCII letter: compared by LIKE
    lc::MainWindow main(dm);
    main.show();
    main.findChild<QTimer *>(QStringLiteral("updateCheckTimer"))->stop();  // no update check
    benchCollection(dm, main, 20);                                         // a whole chapter of the bank
    benchCollection(dm, main, 500);                                        // half of a chapter of 1,000 questions
    return 0;
}
