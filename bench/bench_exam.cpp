// The mock exam on a generated bank of 100,000 questions: paper assembly
// (both transactions and the navigation panel) beside its bare draw
// statements and beside the same draws reading whole rows; a page move (the
// part rules, the page text and the panel colours); the hand-in with scoring
// and collecting the wrong answers.
#include "Timing.h"
#include "exam/ExamSession.h"
#include "lcdb/SyntheticBank.h"
#include "store/DataModule.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Samples per measured case: each assembly figure and the hand-in figure is the median of this
// many runs.
constexpr int kRuns = 15;

// The draws of the associate-senior paper, as `select` with `columns`.
void draws(lc::DataModule &dm, const QString &columns)
{
    // Each row names a table, with a filter for the shared-stem and case rows, and how many rows
    // to draw from it: 20 + 10 + 8 + 8, so 46 rows per call.
    static const char *const sources[][2] = {
        {"ICOM_RADIO_LEVEL_TABLE", "20"},
        {"ICOM_CHECK_LEVEL_TABLE", "10"},
        {"ICOM_ALL_LEVEL_TABLE where UPPER_LEVEL_ID=-1 and level_type=0", "8"},
        {"ICOM_ALL_LEVEL_TABLE where UPPER_LEVEL_ID=-1 and level_type=1", "8"},
    };
    // One query is reopened for each draw, and the drawn rows are never read here, so only the
    // statements are timed.
    lc::Query q(dm.connection);
    for (const auto &source : sources)
        q.open(QStringLiteral("select %1 from %2 order by RANDOM() limit %3")
                   .arg(columns, QLatin1String(source[0]), QLatin1String(source[1])));
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bench.db3"));
    std::printf("generating 100,000 questions ...\n");
    // Writes 100,000 generated questions to the temporary file, which the connection below opens
    // directly.
    lcdb::SyntheticBank::write({100000}, file);

    lc::DataModule dm;
    dm.connection.open(file);
    lc::Query count(dm.connection);
    // Counts of the rows the four draws choose from, printed to show the size of the bank they are
    // measured against.
    std::printf("bank: %lld single, %lld multiple choice, %lld shared stems, %lld cases\n",
                count.open(QStringLiteral("select count(*) from ICOM_RADIO_LEVEL_TABLE")).asInt(0),
                count.open(QStringLiteral("select count(*) from ICOM_CHECK_LEVEL_TABLE")).asInt(0),
                count
                    .open(QStringLiteral("select count(*) from ICOM_ALL_LEVEL_TABLE where UPPER_LEVEL_ID=-1 and "
                                         "level_type=0"))
                    .asInt(0),
                count
                    .open(QStringLiteral("select count(*) from ICOM_ALL_LEVEL_TABLE where UPPER_LEVEL_ID=-1 and "
                                         "level_type=1"))
                    .asInt(0));

    // Set by the first case only, so the printed line shows the associate-senior paper's items and
    // buttons.
    int items = 0, buttons = 0;
    const std::vector<double> assembly =
        bench::interleavedMedianMs({
                                       [&] {
                                           const lc::ExamPaper paper =
                                               lc::assemblePaper(dm, lc::TitleLevel::AssociateSenior);
                                           items = paper.total();
                                           // The panel is built from the same paper and its
                                           // buttons counted, so the assembly time includes the
                                           // panel's cost.
                                           buttons = int(lc::navigationPanel(paper).buttons.size());
                                       },
                                       [&] { lc::navigationPanel(lc::assemblePaper(dm, lc::TitleLevel::Senior)); },
                                       [&] { draws(dm, QStringLiteral("LEVEL_ID")); },
                                       [&] { draws(dm, QStringLiteral("*")); },
                                   },
                                   kRuns);
    std::printf("median of %d runs\n", kRuns);
    std::printf("  assembly, associate senior (%d items, %d buttons): %8.2f ms (target: under 300)\n", items, buttons,
                assembly[0]);
    std::printf("  assembly, senior:                                  %8.2f ms\n", assembly[1]);
    std::printf("  its bare draw statements (ids):                    %8.2f ms\n", assembly[2]);
    std::printf("  the same draws reading whole rows:                 %8.2f ms\n", assembly[3]);
    // How many times longer the full assembly takes than its bare draws: 30 ms against 10 ms
    // prints 3.00.
    std::printf("  ratio assembly / bare draws:                       %8.2f\n", assembly[0] / assembly[2]);

    // Every item answered, half of them wrongly, so that every move is allowed.
    lc::ExamSession exam(dm, lc::TitleLevel::AssociateSenior);
    // start() comes before any answer is recorded and before paper() is read for the item count.
    exam.start();
    const int total = exam.paper().total();
    // Items count from 1, with odd ones right and even ones wrong, so of 5 items, 1, 3 and 5 are
    // right.
    for (int item = 1; item <= total; ++item)
        exam.recordAnswer(item, QStringLiteral("A"), item % 2 ? QStringLiteral("right") : QStringLiteral("error"));
    std::vector<double> moves;
    // Three passes over every page give 3 × total samples, and the answers stay as recorded
    // throughout.
    for (int round = 0; round < 3; ++round)
        for (int page = 1; page <= total; ++page)
            moves.push_back(bench::msOf([&] {
                exam.moveTo(page);
                // The panel colours are timed with each move, since one page move needs both.
                exam.panelStatus();
            }));
    std::printf("  page move (rules, page text, colours), %d moves: median %6.2f ms, worst %6.2f ms (target: under "
                "100)\n",
                int(moves.size()), bench::median(moves), *std::max_element(moves.begin(), moves.end()));

    std::vector<double> handIns;
    // Each run starts the exam again and answers every item anew, so each hand-in scores a full
    // paper; only handIn() is timed.
    for (int run = 0; run < kRuns; ++run) {
        exam.start();
        for (int item = 1; item <= total; ++item)
            exam.recordAnswer(item, QStringLiteral("A"), item % 2 ? QStringLiteral("right") : QStringLiteral("error"));
        handIns.push_back(bench::msOf([&] { exam.handIn(); }));
    }
    std::printf("  hand-in with scoring, half of %d items wrong:      %8.2f ms (target: under 200)\n", total,
                bench::median(handIns));
    return 0;
}
