/*
 * Runs a text search over the question tables and keeps its hits as the search-results collection.
 * searchQuestions trims the typed text with searchPhrase and wraps it in a LIKE pattern. In one
 * transaction it clears the old results, inserts one tbl_collect row per hit through storeHits and
 * the SQL of searchHitsSql, then adds the collection chain of every chapter with a hit.
 */
#include "tools/ProblemSearch.h"
#include "store/Collections.h"
#include "store/DmSqlite.h"
#include <algorithm>

namespace lc {

namespace {

// The FUNCTION_TYPE code shared by every delete, insert and chapter query here.
const int kResults = code(CollectionKind::SearchResults);

bool isBlankOrControl(QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; }

// Hit chapters in the order of their first hit.
const QString kHitChaptersSql =
    QStringLiteral("select TREE_ID from tbl_collect where FUNCTION_TYPE=? group by TREE_ID order by min(rowid)");

void storeHits(Connection &db, QuestionKind kind, const QString &pattern)
{
    // Parameters bind in order: the kind code and kResults fill the outer select, then the pattern
    // twice for the two LIKE marks of searchHitsSql.
    Query(db).exec(QStringLiteral("insert into tbl_collect (LEVEL_ID, TREE_ID, LEVEL_TYPE, FUNCTION_TYPE) "
                                  "select LEVEL_ID, TREE_ID, ?, ? from (")
                       + searchHitsSql(kind) + QLatin1Char(')'),
                   {code(kind), kResults, pattern, pattern});
}

}  // namespace

QString searchPhrase(const QString &typed)
{
    // Example: "  成本 核算\t" trims to "成本 核算"; blanks inside the phrase stay.
    qsizetype begin = 0, end = typed.size();
    while (begin < end && isBlankOrControl(typed.at(begin)))
        ++begin;
    while (end > begin && isBlankOrControl(typed.at(end - 1)))
        --end;
    return typed.mid(begin, end - begin);
}

QString searchHitsSql(QuestionKind kind)
{
    const QuestionTables &tables = questionTables(kind);
    // Sub-questions of a case are stored under their stem.
    const QString hitId = kind == QuestionKind::CaseAnalysis
                              ? QStringLiteral("case when a.UPPER_LEVEL_ID is null or a.UPPER_LEVEL_ID=-1 then "
                                               "a.LEVEL_ID else a.UPPER_LEVEL_ID end")
                              : QStringLiteral("a.LEVEL_ID");
    // Used twice: once to require that the question has options, once with the QUESTION_VALUE
    // filter appended.
    const QString options =
        QStringLiteral("select 1 from ") + tables.options + QStringLiteral(" b where b.LEVEL_ID=a.LEVEL_ID");
    // The text of a question is compared once, not once per option row.
    return QStringLiteral("select ") + hitId + QStringLiteral(" as LEVEL_ID, a.TREE_ID as TREE_ID from ")
           + tables.levels + QStringLiteral(" a where (a.LEVEL_VALUE like ? and exists (") + options
           + QStringLiteral(")) or exists (") + options + QStringLiteral(" and b.QUESTION_VALUE like ?)");
}

QString searchPattern(const QString &phrase) { return QLatin1Char('%') + phrase + QLatin1Char('%'); }

SearchOutcome searchQuestions(TDm_Sqlite &dm, const QString &typed, const QList<QuestionKind> &kinds)
{
    if (std::none_of(std::begin(kSearchableKinds), std::end(kSearchableKinds),
                     [&](QuestionKind k) { return kinds.contains(k); }))
        return SearchOutcome::NoKindChosen;
    const QString phrase = searchPhrase(typed);
    // Counted after trimming: " ab " has two units and is refused.
    if (phrase.size() < kShortestSearchPhrase)
        return SearchOutcome::PhraseTooShort;

    Connection &db = dm.UniConnection_Lc;
    Transaction tx(db);
    Query(db).exec(QStringLiteral("delete from COLLECT_TREE where FUNCTION_TYPE=?"), {kResults});
    Query(db).exec(QStringLiteral("delete from tbl_collect where FUNCTION_TYPE=?"), {kResults});
    const QString pattern = searchPattern(phrase);
    for (const QuestionKind kind : kSearchableKinds)
        if (kinds.contains(kind))
            storeHits(db, kind, pattern);
    Query chapters(db);
    // Runs after all inserts, so each chapter, ordered by its first hit, gets one chain even when
    // several kinds hit it.
    for (chapters.open(kHitChaptersSql, {kResults}); !chapters.eof(); chapters.next())
        addCollectChain(dm, chapters.asInt(0), CollectionKind::SearchResults);
    tx.commit();
    return SearchOutcome::Stored;
}

}  // namespace lc
