// The bank's question count as the main window takes it (the counts stored
// with the bank) against one aggregate statement over the question tables,
// and the counting the database builder stores, and the time
// to the main window's first show, on a generated bank of 100,000 questions
// in 5,000 chapters; and the chapter list of a question set of 200 chapters.
#include "GeneratedFolder.h"
#include "browser/WebBrowser.h"
#include "mainwin/BankSummary.h"
#include "mainwin/ChapterList.h"
#include "mainwin/MainWindow.h"
#include "store/DataModule.h"
#include <QApplication>
#include <QElapsedTimer>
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

template <typename F>
double bestMs(F work, int runs = 5)
{
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

}  // namespace

int main(int argc, char **argv)
{
    lc::WebBrowser::prepareApplication();
    QApplication app(argc, argv);
    const bench::GeneratedFolder folder({100000, 5000, 0});

    lc::DataModule dm;
    dm.open();
    qint64 perChapter = 0, aggregate = 0;
    const double a = bestMs([&] { perChapter = lc::totalQuestionCount(dm); });
    lc::Query sum(dm.connection);
    const double b = bestMs([&] { aggregate = sum.open(QString::fromLatin1(kAggregate)).asInt(0); });
    const double stored = bestMs([&] { lc::storeBankCounts(dm.connection); });
    std::printf("question count, stored with the bank:      %8.2f ms (%lld)\n", a, perChapter);
    std::printf("question count, one aggregate statement:   %8.2f ms (%lld)\n", b, aggregate);
    std::printf("the bank counted and its counts stored:     %8.2f ms\n", stored);
    std::printf("ratio aggregate / stored: %.0f\n", b / a);

    const qint64 questionSet =
        lc::Query(dm.connection)
            .open(QStringLiteral(
                "select ICO_TREE_ID from ICOM_QUESTION_TREE_TABLE where LEVEL_TYPE<>0 group by ICO_TREE_ID "
                "having count(*) = 200 limit 1"))
            .asInt(0);
    const double list = bestMs([&] { lc::rebuildChapterList(dm, questionSet); });
    std::printf("chapter list of a question set of %d chapters: %8.2f ms\n", dm.chapterList.recordCount(), list);

    QElapsedTimer t;
    t.start();
    lc::MainWindow main(dm);
    main.show();
    QCoreApplication::processEvents();
    std::printf("main window created and first shown:        %8.2f ms\n", t.nsecsElapsed() / 1e6);
    return 0;
}
