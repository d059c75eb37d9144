#pragma once
#include "base/Kinds.h"
#include <QString>
#include <vector>

namespace lc {

class Connection;

// The index the question search finds its hits in. Its keys are the
// characters of the question and option texts and each two neighbouring
// ones, ASCII letters in lower case as LIKE compares them, and the texts'
// ends (store/SearchKeyList.h). For each
// searchable kind, table search_key holds one row per key with the
// ascending LEVEL_IDs of the question rows with options whose text, or one
// of whose options' texts, holds it (a question without options is never a
// hit), and the places it stands at in those texts. Table
// search_question holds each such question's hit id and chapter, table
// search_indexed_kind the kinds whose rows are complete; triggers on the
// question and option tables strike a kind off as soon as one of its texts,
// chapters or stems changes, so a stale index is never read.

// The kinds a search covers and the index holds, in the order their hits
// are stored.
inline constexpr QuestionKind kSearchableKinds[] = {QuestionKind::SingleChoice, QuestionKind::MultipleChoice,
                                                    QuestionKind::CaseAnalysis};

// Builds the index of `kind` when it is not complete (in a new bank, a bank
// built before the index was kept, or one whose texts changed since). Throws
// DbError.
void ensureSearchIndex(Connection &db, QuestionKind kind);
// The same for every searchable kind: the database builder does it once the
// bank is complete, and after a statement that may have changed it.
void ensureSearchIndex(Connection &db);

// The id a hit in question row `a` of `kind` is stored under: for a
// case-analysis sub-question, its stem's.
QString searchHitIdSql(QuestionKind kind);

// The statement giving the hit id (as LEVEL_ID) and the chapter (TREE_ID)
// of each question in temp table search_candidate, in its order, from the
// index.
QString indexedHitsSql(QuestionKind kind);

// Replaces the rows of temp table search_candidate (LEVEL_ID integer primary
// key) with `ids`, for a statement to compare only those questions. Throws
// DbError.
void setSearchCandidates(Connection &db, const std::vector<qint64> &ids);

}  // namespace lc
