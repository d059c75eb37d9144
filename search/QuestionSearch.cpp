#include "search/QuestionSearch.h"
#include "store/Collections.h"
#include "store/DataModule.h"
#include <algorithm>

namespace lc {

namespace {

const int kResults = code(CollectionKind::SearchResults);

bool isBlankOrControl(QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; }

// A statement with the values to bind to it.
struct Statement {
    QString sql;
    QVariantList values;
};

// The statement giving the hits of `kind`: for a phrase without wildcards,
// the index gives them; otherwise it gives the questions to compare (when
// the phrase has characters outside the wildcards) and LIKE compares them.
// Its text is empty when there is no hit.
Statement hitsStatement(Connection &db, QuestionKind kind, const PhraseMatch &match)
{
    if (match.keys().empty())
        return {searchHitsSql(kind, match), match.values()};
    ensureSearchIndex(db, kind);
    if (match.isLiteral()) {
        const std::vector<qint64> hits = questionsHolding(db, kind, match.phrase());
        if (hits.empty())
            return {};
        setSearchCandidates(db, hits);
        return {indexedHitsSql(kind), {}};
    }
    const std::vector<qint64> candidates = indexedQuestions(db, kind, match.keys());
    if (candidates.empty())
        return {};
    setSearchCandidates(db, candidates);
    return {searchHitsSql(kind, match, ComparedRows::Candidates), match.values()};
}

void storeHits(Connection &db, QuestionKind kind, const PhraseMatch &match)
{
    const Statement hits = hitsStatement(db, kind, match);
    if (hits.sql.isEmpty())
        return;
    Query(db).exec(QStringLiteral("insert into tbl_collect (LEVEL_ID, TREE_ID, LEVEL_TYPE, FUNCTION_TYPE) "
                                  "select LEVEL_ID, TREE_ID, %1, %2 from (")
                           .arg(code(kind))
                           .arg(kResults)
                       + hits.sql + QLatin1Char(')'),
                   hits.values);
}

bool isWildcard(QChar c) { return c == u'%' || c == u'_'; }

// A character LIKE does not take as it stands: a wildcard, or an ASCII letter
// (compared without regard to case).
bool isLikeSpecial(QChar c) { return isWildcard(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// The runs of the phrase between the characters that `breaks` says end one,
// without the empty ones.
QList<QStringView> runsBetween(const QString &phrase, bool (*breaks)(QChar))
{
    QList<QStringView> runs;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= phrase.size(); ++i) {
        if (i < phrase.size() && !breaks(phrase.at(i)))
            continue;
        if (i > start)
            runs << QStringView(phrase).mid(start, i - start);
        start = i + 1;
    }
    return runs;
}

// The longest run of the phrase without characters LIKE does not take as
// they stand.
QString longestPlainPart(const QString &phrase)
{
    QStringView longest;
    for (const QStringView run : runsBetween(phrase, isLikeSpecial))
        if (run.size() > longest.size())
            longest = run;
    return longest.toString();
}

// The index keys of the phrase's parts between wildcards.
std::vector<qint64> phraseKeys(const QString &phrase)
{
    std::vector<qint64> keys;
    for (const QStringView run : runsBetween(phrase, isWildcard)) {
        const std::vector<qint64> part = literalKeys(run);
        keys.insert(keys.end(), part.begin(), part.end());
    }
    return keys;
}

}  // namespace

QString searchPhrase(const QString &typed)
{
    qsizetype begin = 0, end = typed.size();
    while (begin < end && isBlankOrControl(typed.at(begin)))
        ++begin;
    while (end > begin && isBlankOrControl(typed.at(end - 1)))
        --end;
    return typed.mid(begin, end - begin);
}

PhraseMatch::PhraseMatch(const QString &phrase)
    : phrase_(phrase), plainPart_(longestPlainPart(phrase)), keys_(phraseKeys(phrase))
{}

QString PhraseMatch::test(const QString &column) const
{
    if (plainPart_ == phrase_)
        return QStringLiteral("instr(%1, ?1)>0").arg(column);
    if (plainPart_.isEmpty())
        return QStringLiteral("%1 like ?1").arg(column);
    return QStringLiteral("(instr(%1, ?2)>0 and %1 like ?1)").arg(column);
}

QVariantList PhraseMatch::values() const
{
    if (plainPart_ == phrase_)
        return {phrase_};
    const QString pattern = QLatin1Char('%') + phrase_ + QLatin1Char('%');
    if (plainPart_.isEmpty())
        return {pattern};
    return {pattern, plainPart_};
}

QString searchHitsSql(QuestionKind kind, const PhraseMatch &match, ComparedRows compared)
{
    const QuestionTables &tables = questionTables(kind);
    const QString select =
        QStringLiteral("select ") + searchHitIdSql(kind) + QStringLiteral(" as LEVEL_ID, a.TREE_ID as TREE_ID from ");
    if (compared == ComparedRows::Candidates)
        // Candidate by candidate, in their order: its text, then its options'.
        // Every candidate has options.
        return select + QStringLiteral("temp.search_candidate c cross join ") + tables.levels
               + QStringLiteral(" a where a.LEVEL_ID=c.LEVEL_ID and (") + match.test(QStringLiteral("a.LEVEL_VALUE"))
               + QStringLiteral(" or exists (select 1 from ") + tables.options
               + QStringLiteral(" b where b.LEVEL_ID=a.LEVEL_ID and ") + match.test(QStringLiteral("b.QUESTION_VALUE"))
               + QStringLiteral("))");
    // Each text is read once: the question's, then the options' in one pass.
    return select + tables.levels + QStringLiteral(" a where (") + match.test(QStringLiteral("a.LEVEL_VALUE"))
           + QStringLiteral(" and exists (select 1 from ") + tables.options
           + QStringLiteral(" b where b.LEVEL_ID=a.LEVEL_ID)) or a.LEVEL_ID in (select b.LEVEL_ID from ")
           + tables.options + QStringLiteral(" b where ") + match.test(QStringLiteral("b.QUESTION_VALUE"))
           + QLatin1Char(')');
}

SearchOutcome searchQuestions(DataModule &dm, const QString &typed, const QList<QuestionKind> &kinds)
{
    if (std::none_of(std::begin(kSearchableKinds), std::end(kSearchableKinds),
                     [&](QuestionKind k) { return kinds.contains(k); }))
        return SearchOutcome::NoKindChosen;
    const QString phrase = searchPhrase(typed);
    if (phrase.size() < kShortestSearchPhrase)
        return SearchOutcome::PhraseTooShort;
    if (phrase.size() > kLongestSearchPhrase)
        return SearchOutcome::PhraseTooLong;

    Connection &db = dm.connection;
    Transaction tx(db);
    Query(db).exec(QStringLiteral("delete from COLLECT_TREE where FUNCTION_TYPE=?"), {kResults});
    Query(db).exec(QStringLiteral("delete from tbl_collect where FUNCTION_TYPE=?"), {kResults});
    const PhraseMatch match(phrase);
    for (const QuestionKind kind : kSearchableKinds)
        if (kinds.contains(kind))
            storeHits(db, kind, match);
    completeCollectChains(dm, CollectionKind::SearchResults);
    tx.commit();
    return SearchOutcome::Stored;
}

}  // namespace lc
