#pragma once
#include "base/Kinds.h"
#include <QList>
#include <QString>

namespace lc {

class TDm_Sqlite;

// The phrase a search looks for: the typed text without the blanks and
// control characters around it.
QString searchPhrase(const QString &typed);

// A phrase needs at least this many characters (UTF-16 units: a Chinese
// character counts as one).
inline constexpr int kShortestSearchPhrase = 3;

// The kinds a search can cover, in the order their hits are stored.
inline constexpr QuestionKind kSearchableKinds[] = {QuestionKind::SingleChoice, QuestionKind::MultipleChoice,
                                                    QuestionKind::CaseAnalysis};

// The hits of one searchable kind, with the LIKE pattern bound twice: the
// question rows whose text, or the text of one of their options, matches it.
// A question without options is never a hit. Each row gives the id the hit
// is stored under (for a case-analysis sub-question, its stem's) as LEVEL_ID
// and its chapter as TREE_ID, in question order.
QString searchHitsSql(QuestionKind kind);

// "%" + phrase + "%": "%" and "_" inside the phrase keep their wildcard meaning.
QString searchPattern(const QString &phrase);

enum class SearchOutcome { NoKindChosen, PhraseTooShort, Stored };

// Replaces the search results (the FUNCTION_TYPE 4 rows of tbl_collect and
// COLLECT_TREE) with the hits of the typed phrase in the chosen kinds: for
// each hit a tbl_collect row of its kind, and the chain of each hit chapter.
// Kinds are searched single choice, multiple choice, case analysis, whatever
// the order given. Without a chosen kind or with too short a phrase nothing
// changes. The delete and the inserts are one transaction: a database
// failure throws DbError and leaves the previous results in place.
SearchOutcome searchQuestions(TDm_Sqlite &dm, const QString &typed, const QList<QuestionKind> &kinds);

}  // namespace lc
