#pragma once
#include "base/Kinds.h"
#include "store/SearchIndex.h"
#include <QList>
#include <QString>
#include <QVariantList>

namespace lc {

class DataModule;

// The phrase a search looks for: the typed text without the blanks and
// control characters around it.
QString searchPhrase(const QString &typed);

// A phrase needs at least this many characters (UTF-16 units: a Chinese
// character counts as one).
inline constexpr int kShortestSearchPhrase = 3;
// and at most this many: longer than any question's sentence, and far within
// the length of a LIKE pattern the database compares (50,000 bytes).
inline constexpr int kLongestSearchPhrase = 200;

// How a phrase is looked for in the question and option texts: as LIKE
// finds "%" + phrase + "%" ("%" and "_" in the phrase are wildcards, ASCII
// letters match without regard to case). A phrase with neither is looked for
// as it stands, which finds the same texts quicker. Otherwise the longest part
// of the phrase without either, when there is one, must stand in a text
// before LIKE compares it.
class PhraseMatch {
public:
    explicit PhraseMatch(const QString &phrase);
    // The condition on a text column, with the numbered parameters ?1 and ?2.
    QString test(const QString &column) const;
    // The values of the test's parameters, in their order.
    QVariantList values() const;
    // Whether the phrase has a character other than a wildcard, which the
    // search index can look for.
    bool hasCharacterToIndex() const;
    const QString &phrase() const { return phrase_; }

private:
    QString phrase_;
    QString plainPart_;
};

// The hits of one searchable kind, with the match's values bound: the
// question rows whose text, or the text of one of their options, holds the
// phrase. A question without options is never a hit. Each row gives the id
// the hit is stored under (for a case-analysis sub-question, its stem's) as
// LEVEL_ID and its chapter as TREE_ID, in question order. It compares every
// question row of the kind.
QString searchHitsSql(QuestionKind kind, const PhraseMatch &match);

enum class SearchOutcome { NoKindChosen, PhraseTooShort, PhraseTooLong, Stored };

// Replaces the search results (the FUNCTION_TYPE 4 rows of tbl_collect and
// COLLECT_TREE) with the hits of the typed phrase in the chosen kinds: for
// each hit a tbl_collect row of its kind, and the chain of each hit chapter.
// Kinds are searched single choice, multiple choice, case analysis, whatever
// the order given. Without a chosen kind or with too short or too long a
// phrase nothing changes. The hits are those of searchHitsSql; the search
// index gives them (store/SearchLookup.h) but for the few rows it cannot
// tell of, which LIKE compares, and a phrase of wildcards only, for which
// LIKE compares every row. A kind without a complete index is indexed first. The
// delete and the inserts are one transaction: a database failure throws
// DbError and leaves the previous results in place.
SearchOutcome searchQuestions(DataModule &dm, const QString &typed, const QList<QuestionKind> &kinds);

}  // namespace lc
