// The question search on generated banks of 100,000 and 1,000,000 questions,
// for phrases from rare to common: from the search until its hits and their
// chapters are stored (what the user waits for before the results show),
// beside the search's own statements comparing every question's texts (the
// same search without its index: the best plain way to get these rows).
// Then the one-time cost of indexing a bank built without the index.
//
//   build/bench/bench_search [questions ...]    (default: 100000 1000000)
#include "Timing.h"
#include "lcdb/SyntheticBank.h"
#include "search/QuestionSearch.h"
#include "store/Collections.h"
#include "store/DataModule.h"
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const QList<lc::QuestionKind> kAllKinds{lc::QuestionKind::SingleChoice, lc::QuestionKind::MultipleChoice,
                                        lc::QuestionKind::CaseAnalysis};

// From common to absent; one with ASCII letters (compared by LIKE without
// regard to case) and one with a wildcard.
const char *const kPhrases[] = {"急性心肌梗死", "心动过速", "克罗恩病", "st段抬高", "肺%影", "白血病减少"};

qint64 storedHits(lc::DataModule &dm)
{
    return lc::Query(dm.connection)
        .open(QStringLiteral("select count(*) from tbl_collect where FUNCTION_TYPE=?"),
              {lc::code(lc::CollectionKind::SearchResults)})
        .asInt(0);
}

// The search's statements for every kind, each comparing all its questions.
int everyQuestionStatements(lc::DataModule &dm, const lc::PhraseMatch &match)
{
    int rows = 0;
    lc::Query q(dm.connection);
    for (const lc::QuestionKind kind : kAllKinds)
        rows += q.open(lc::searchHitsSql(kind, match), match.values()).recordCount();
    return rows;
}

void benchPhrase(lc::DataModule &dm, const QString &phrase, int runs, qint64 target)
{
    const lc::PhraseMatch match(phrase);
    int rows = 0;
    const auto times = bench::interleavedTimes(
        {[&] { lc::searchQuestions(dm, phrase, kAllKinds); }, [&] { rows = everyQuestionStatements(dm, match); }},
        runs);
    std::printf("\"%s\": %lld hits stored (%d rows compared in full)\n", qPrintable(phrase), storedHits(dm), rows);
    bench::printSpread(qPrintable(QStringLiteral("search, hits stored (target: under %1):").arg(target)), times[0]);
    bench::printSpread("its statements comparing every question:", times[1]);
}

void benchBank(int questions)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bench.db3"));
    std::printf("\ngenerating %d questions ...\n", questions);
    lcdb::SyntheticBank::write({questions}, file);
    lc::DataModule dm;
    dm.open(file);
    std::printf("%d questions; medians of interleaved runs\n", questions);
    const double first = bench::msOf([&] { lc::searchQuestions(dm, QString::fromUtf8(kPhrases[1]), kAllKinds); });
    std::printf("  the first search after opening the bank:        %8.2f ms\n", first);
    const int runs = questions > 200000 ? 7 : 15;
    const qint64 target = questions > 200000 ? 200 : 50;
    for (const char *phrase : kPhrases)
        benchPhrase(dm, QString::fromUtf8(phrase), runs, target);
    dm.connection.execute(QStringLiteral("delete from search_index"));
    const double indexing = bench::msOf([&] { lc::ensureSearchIndex(dm.connection); });
    std::printf("indexing the bank once (a bank built without the index): %.0f ms\n", indexing);
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("LC_HOME", home.path().toUtf8());
    QStringList sizes = app.arguments().mid(1);
    if (sizes.isEmpty())
        sizes = {QStringLiteral("100000"), QStringLiteral("1000000")};
    for (const QString &size : sizes)
        benchBank(size.toInt());
    return 0;
}
