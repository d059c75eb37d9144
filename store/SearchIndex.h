#pragma once
#include "base/Kinds.h"
#include <QStringView>
#include <vector>

namespace lc {

class Connection;

// The index the question search finds its candidates in. For each searchable
// kind, table search_bigram holds one row per bigram (two neighbouring
// characters, ASCII letters in lower case as LIKE compares them) with the
// ascending LEVEL_IDs of the question rows whose text, or one of whose
// options' texts, holds it. Table search_index lists the kinds whose rows are
// complete; triggers on the question and option tables strike a kind off as
// soon as one of its texts changes, so a stale index is never read.

// The kinds a search covers and the index holds, in the order their hits
// are stored.
inline constexpr QuestionKind kSearchableKinds[] = {QuestionKind::SingleChoice, QuestionKind::MultipleChoice,
                                                    QuestionKind::CaseAnalysis};

// The distinct bigrams of a text, each as one number, in ascending order.
std::vector<qint64> textBigrams(QStringView text);

// Builds the index of `kind` when it is not complete (in a new bank, a bank
// built before the index was kept, or one whose texts changed since). Throws
// DbError.
void ensureSearchIndex(Connection &db, QuestionKind kind);
// The same for every searchable kind: the database builder does it once the
// bank is complete, and after a statement that may have changed it.
void ensureSearchIndex(Connection &db);

// The LEVEL_IDs of the rows of `kind` whose texts hold every one of
// `bigrams` (not empty), in ascending order. The kind's index must be
// complete. Throws DbError.
std::vector<qint64> indexedQuestions(Connection &db, QuestionKind kind, const std::vector<qint64> &bigrams);

// Replaces the rows of temp table search_candidate (LEVEL_ID integer primary
// key) with `ids`, for a statement to compare only those questions. Throws
// DbError.
void setSearchCandidates(Connection &db, const std::vector<qint64> &ids);

}  // namespace lc
