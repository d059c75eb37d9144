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

// From common to absent (the share of a 1,000,000-question bank's 540,000
// searchable question rows they hit: 7.8 %, 4.8 %, 2.5 %, 1.3 %, 0.35 %, 0);
// then one with ASCII letters (compared without regard to case) and three
// with wildcards, from rare to common.
const char *const kPhrases[] = {"急性心肌梗死", "心动过速",   "长期服用地高辛", "需与克罗恩病相鉴别",
                                "男性，52岁",   "白血病减少", "st段抬高",       "需与克罗恩%鉴别",
                                "肺%影",        "心_梗"};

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

void printPhrases(lc::DataModule &dm, const std::vector<std::vector<double>> &searches,
                  const std::vector<std::vector<double>> &statements, qint64 target)
{
    for (size_t i = 0; i < std::size(kPhrases); ++i) {
        const QString phrase = QString::fromUtf8(kPhrases[i]);
        lc::searchQuestions(dm, phrase, kAllKinds);
        std::printf("\"%s\": %lld hits stored (%d rows compared in full)\n", kPhrases[i], storedHits(dm),
                    everyQuestionStatements(dm, lc::PhraseMatch(phrase)));
        bench::printSpread(qPrintable(QStringLiteral("search, hits stored (target: under %1):").arg(target)),
                           searches[i]);
        bench::printSpread("its statements comparing every question:", statements[i]);
    }
}

void benchBank(int questions)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bench.db3"));
    std::printf("\ngenerating %d questions ...\n", questions);
    lcdb::SyntheticBank::write({questions}, file);
    lc::DataModule dm;
    dm.open(file);
    std::printf("%d questions; medians of runs through the phrases in turn\n", questions);
    const double first = bench::msOf([&] { lc::searchQuestions(dm, QString::fromUtf8(kPhrases[1]), kAllKinds); });
    std::printf("  the first search after opening the bank:        %8.2f ms\n", first);
    // The searches one after another, as a user makes them, then the
    // statements comparing every question (which read the whole bank).
    std::vector<std::function<void()>> searches, statements;
    for (const char *phrase : kPhrases) {
        searches.push_back([&dm, phrase] { lc::searchQuestions(dm, QString::fromUtf8(phrase), kAllKinds); });
        statements.push_back(
            [&dm, phrase] { everyQuestionStatements(dm, lc::PhraseMatch(QString::fromUtf8(phrase))); });
    }
    const bool large = questions > 200000;
    const auto searchTimes = bench::interleavedTimes(searches, large ? 9 : 15);
    const auto statementTimes = bench::interleavedTimes(statements, large ? 5 : 15);
    printPhrases(dm, searchTimes, statementTimes, large ? 200 : 50);
    dm.connection.execute(QStringLiteral("delete from search_indexed_kind"));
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
