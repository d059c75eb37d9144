// The practice page of a 1,000-question single-choice chapter against the
// bare statements it runs (the question rows, and per question its options
// and the two collection counts), and against the same statements with the
// values pasted into their text, as one new statement per question; then the
// time from opening a practice window on the chapter until its page is shown.
#include "Timing.h"
#include "browser/WebBrowser.h"
#include "lcdb/SyntheticBank.h"
#include "mainwin/BankSummary.h"
#include "practice/PracticeWindow.h"
#include "render/PracticePage.h"
#include "render/QuestionPieces.h"
#include "store/DataModule.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kChapterSize = 1000;
constexpr int kRuns = 15;

const lc::QuestionTables &kSingle = lc::questionTables(lc::QuestionKind::SingleChoice);
const int kCollected = lc::code(lc::CollectionKind::Collected);
const int kNotes = lc::code(lc::CollectionKind::Notes);
const int kKind = lc::code(lc::QuestionKind::SingleChoice);

// Every statement the page runs for the chapter, with bound values, each
// level of rows on a statement of its own.
void boundStatements(lc::DataModule &dm, const QString &treeId)
{
    const QString options = lc::optionsSql(kSingle.options);
    lc::Query rows(dm.connection), optionRows(dm.connection), counts(dm.connection);
    for (rows.open(lc::chapterRowsSql(kSingle.levels), {treeId}); !rows.eof(); rows.next()) {
        const QString id = rows.asString(QStringLiteral("LEVEL_ID"));
        optionRows.open(options, {id});
        counts.open(lc::kCollectionCountSql, {kCollected, id, kKind});
        counts.open(lc::kCollectionCountSql, {kNotes, id, kKind});
    }
}

// The same statements with each value pasted into the text.
void pastedStatements(lc::DataModule &dm, const QString &treeId)
{
    auto pasted = [](QString sql, const QVariantList &values) {
        for (const QVariant &v : values)
            sql.replace(sql.indexOf(QLatin1Char('?')), 1, v.toString());
        return sql;
    };
    lc::Query rows(dm.connection), optionRows(dm.connection), counts(dm.connection);
    for (rows.open(pasted(lc::chapterRowsSql(kSingle.levels), {treeId})); !rows.eof(); rows.next()) {
        const QString id = rows.asString(QStringLiteral("LEVEL_ID"));
        optionRows.open(pasted(lc::optionsSql(kSingle.options), {id}));
        counts.open(pasted(lc::kCollectionCountSql, {kCollected, id, kKind}));
        counts.open(pasted(lc::kCollectionCountSql, {kNotes, id, kKind}));
    }
}

}  // namespace

int main(int argc, char **argv)
{
    lc::WebBrowser::prepareApplication();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bench.db3"));
    std::printf("generating 5,000 questions in 50 chapters, the first of %d single-choice questions ...\n",
                kChapterSize);
    lcdb::SyntheticBank::write({5000, 50, kChapterSize}, file);

    lc::DataModule dm;
    dm.connection.open(file);
    const QString treeId = lc::Query(dm.connection)
                               .open(QStringLiteral("select TREE_ID from ICOM_QUESTION_TREE_TABLE where LEVEL_TYPE=? "
                                                    "order by ORDERNUMBER limit 1"),
                                     {kKind})
                               .asString(0);
    qsizetype pageSize = 0;
    const std::vector<double> ms = bench::interleavedMedianMs(
        {
            [&] { pageSize = lc::practiceFragment(dm, lc::QuestionKind::SingleChoice, treeId).size(); },
            [&] { boundStatements(dm, treeId); },
            [&] { pastedStatements(dm, treeId); },
        },
        kRuns);
    const double page = ms[0], bound = ms[1], pasted = ms[2];

    std::printf("chapter %s, %d questions, page fragment %lld characters; median of %d runs\n", qPrintable(treeId),
                kChapterSize, static_cast<long long>(pageSize), kRuns);
    std::printf("  practice page fragment:                 %8.2f ms\n", page);
    std::printf("  its statements alone, bound values:     %8.2f ms\n", bound);
    std::printf("  its statements alone, pasted values:    %8.2f ms\n", pasted);
    std::printf("  ratio fragment / bound statements:      %8.2f (target: within 2)\n", page / bound);
    std::printf("  ratio pasted / bound statements:        %8.2f\n", pasted / bound);

    // The engine's first start is not the page's cost: warm it up first.
    for (int round = 0; round < 2; ++round) {
        const qint64 count =
            lc::Query(dm.connection).open(lc::chapterCountStatement(lc::QuestionKind::SingleChoice), {treeId}).asInt(0);
        QElapsedTimer t;
        t.start();
        auto *window = new lc::PracticeWindow(
            dm, {treeId.toLongLong(), QStringLiteral("bench"), lc::QuestionKind::SingleChoice, count}, QString());
        window->show();
        const bool loaded = window->findChild<lc::WebBrowser *>(QStringLiteral("questionPage"))->waitUntilLoaded(30000);
        const double shown = t.nsecsElapsed() / 1e6;
        if (round == 1)
            std::printf("  practice window opened until its page is shown: %8.2f ms%s\n", shown,
                        loaded ? "" : " (not loaded)");
        delete window;
    }
    return 0;
}
