// The bank's question count as the main window takes it (the counts stored
// with the bank) against one aggregate statement over the question tables,
// and the counting the database builder stores, and the time
// to the main window's first show, on a generated bank of 100,000 questions
// in 5,000 chapters; and the chapter list of a question set of 200 chapters.
#include "GeneratedFolder.h"
#include "Timing.h"
#include "browser/WebBrowser.h"
#include "mainwin/BankSummary.h"
#include "mainwin/ChapterList.h"
#include "mainwin/MainWindow.h"
#include "store/DataModule.h"
#include <QApplication>
#include <cstdio>

namespace {

// Each chapter's highest question number, added up in SQL alone.
const char kAggregate[] =
    "select sum(n) from ("
    " select max(LEVEL_CODE) n from ICOM_RADIO_LEVEL_TABLE group by TREE_ID union all"
    " select max(LEVEL_CODE) from ICOM_CHECK_LEVEL_TABLE group by TREE_ID union all"
    " select max(LEVEL_CODE) from ICOM_ALL_LEVEL_TABLE group by TREE_ID union all"
    " select max(LEVEL_CODE) from ICOM_EXERCISE_LEVEL_TABLE group by TREE_ID union all"
    " select max(LEVEL_CODE) from ICOM_MAIN_LEVEL_TABLE where UPPER_LEVEL_ID <> -1 group by TREE_ID union all"
    " select max(LEVEL_CODE) from ICOM_B_RADIO_LEVEL_TABLE group by TREE_ID)";

}  // namespace

int main(int argc, char **argv)
{
    lc::WebBrowser::prepareApplication();
    QApplication app(argc, argv);
    const bench::GeneratedFolder folder({100000, 5000, 0});

    lc::DataModule dm;
    dm.open();
    qint64 stored = 0, aggregate = 0;
    const std::vector<double> a = bench::timesOf(15, [&] { stored = lc::totalQuestionCount(dm); });
    lc::Query sum(dm.connection);
    const std::vector<double> b =
        bench::timesOf(15, [&] { aggregate = sum.open(QString::fromLatin1(kAggregate)).asInt(0); });
    std::printf("question count (%lld stored, %lld by the statement)\n", stored, aggregate);
    bench::printSpread("stored with the bank:", a);
    bench::printSpread("one aggregate statement:", b);
    bench::printSpread("the bank counted and its counts stored:",
                       bench::timesOf(5, [&] { lc::storeBankCounts(dm.connection); }));
    std::printf("ratio aggregate / stored: %.0f\n", bench::median(b) / bench::median(a));

    const qint64 questionSet =
        lc::Query(dm.connection)
            .open(QStringLiteral(
                "select ICO_TREE_ID from ICOM_QUESTION_TREE_TABLE where LEVEL_TYPE<>0 group by ICO_TREE_ID "
                "having count(*) = 200 limit 1"))
            .asInt(0);
    const std::vector<double> list = bench::timesOf(15, [&] { lc::rebuildChapterList(dm, questionSet); });
    std::printf("chapter list of a question set of %d chapters\n", dm.chapterList.recordCount());
    bench::printSpread("made:", list);

    // The first run starts the web engine, as the program's start does.
    const std::vector<double> shown = bench::timesOf(5, [&] {
        lc::MainWindow main(dm);
        main.show();
        QCoreApplication::processEvents();
    });
    std::printf("main window created and first shown (first run: %.2f ms)\n", shown.front());
    bench::printSpread("shown:", shown);
    return 0;
}
