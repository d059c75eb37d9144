#include "search/QuestionSearch.h"
#include "store/Collections.h"
#include "store/DataModule.h"
#include "store/SearchLookup.h"
#include "store/SearchPattern.h"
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

// The rows of temp table search_candidate whose text, or one of whose
// options' texts, holds the phrase, as LIKE compares them, ascending.
std::vector<qint64> comparedCandidates(Connection &db, QuestionKind kind, const PhraseMatch &match)
{
    const QuestionTables &tables = questionTables(kind);
    Query q(db);
    q.open(QStringLiteral("select a.LEVEL_ID from temp.search_candidate c cross join ") + tables.levels
               + QStringLiteral(" a where a.LEVEL_ID=c.LEVEL_ID and (") + match.test(QStringLiteral("a.LEVEL_VALUE"))
               + QStringLiteral(" or exists (select 1 from ") + tables.options
               + QStringLiteral(" b where b.LEVEL_ID=a.LEVEL_ID and ") + match.test(QStringLiteral("b.QUESTION_VALUE"))
               + QStringLiteral("))"),
           match.values());
    std::vector<qint64> ids;
    for (; !q.eof(); q.next())
        ids.push_back(q.value(0).toLongLong());
    return ids;
}

// The rows of `kind` holding the phrase: those the index finds, and of
// those it cannot tell of, the ones LIKE finds.
std::vector<qint64> indexedHits(Connection &db, QuestionKind kind, const PhraseMatch &match)
{
    ensureSearchIndex(db, kind);
    IndexedMatches found = indexedMatches(db, kind, match.phrase());
    if (found.unsure.empty())
        return found.hits;
    setSearchCandidates(db, found.unsure);
    const std::vector<qint64> compared = comparedCandidates(db, kind, match);
    std::vector<qint64> hits;
    std::merge(found.hits.begin(), found.hits.end(), compared.begin(), compared.end(), std::back_inserter(hits));
    return hits;
}

// The statement giving the hits of `kind`, and its values. Its text is
// empty when there is no hit.
Statement hitsStatement(Connection &db, QuestionKind kind, const PhraseMatch &match)
{
    if (!match.hasCharacterToIndex())
        return {searchHitsSql(kind, match), match.values()};
    const std::vector<qint64> hits = indexedHits(db, kind, match);
    if (hits.empty())
        return {};
    setSearchCandidates(db, hits);
    return {indexedHitsSql(kind), {}};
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

// A character LIKE does not take as it stands: a wildcard, or an ASCII letter
// (compared without regard to case).
bool isLikeSpecial(QChar c) { return isLikeWildcard(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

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

PhraseMatch::PhraseMatch(const QString &phrase) : phrase_(phrase), plainPart_(longestPlainPart(phrase)) {}

bool PhraseMatch::hasCharacterToIndex() const
{
    return std::any_of(phrase_.begin(), phrase_.end(), [](QChar c) { return !isLikeWildcard(c); });
}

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

QString searchHitsSql(QuestionKind kind, const PhraseMatch &match)
{
    const QuestionTables &tables = questionTables(kind);
    // Each text is read once: the question's, then the options' in one pass.
    return QStringLiteral("select ") + searchHitIdSql(kind) + QStringLiteral(" as LEVEL_ID, a.TREE_ID as TREE_ID from ")
           + tables.levels + QStringLiteral(" a where (") + match.test(QStringLiteral("a.LEVEL_VALUE"))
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
