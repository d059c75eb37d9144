// The collections view on a generated bank of 100,000 questions: entering a
// collection of 1,000 collected questions and opening its largest chapter
// page in the main window, once with a whole chapter of the bank, once with
// 500 of a 1,000-question chapter. (The search: bench_search.)
#include "Timing.h"
#include "browser/WebBrowser.h"
#include "lcdb/SyntheticBank.h"
#include "mainwin/DataTree.h"
#include "mainwin/MainWindow.h"
#include "render/QuestionPages.h"
#include "store/Collections.h"
#include "store/DataModule.h"
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <cstdio>

namespace {

constexpr int kCollected = 1000;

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
    lc::MainWindow main(dm);
    main.show();
    main.findChild<QTimer *>(QStringLiteral("updateCheckTimer"))->stop();  // no update check
    benchCollection(dm, main, 20);                                         // a whole chapter of the bank
    benchCollection(dm, main, 500);                                        // half of a chapter of 1,000 questions
    return 0;
}
