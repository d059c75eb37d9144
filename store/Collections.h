#pragma once
#include <QString>

namespace lc {

class TDm_Sqlite;

// The personal collections: rows of tbl_collect by FUNCTION_TYPE, and the
// chapter chains in COLLECT_TREE that the collections view shows them under.
namespace CollectionKind {
inline constexpr int Collected = 1;
inline constexpr int Notes = 2;
inline constexpr int WrongAnswers = 3;
inline constexpr int SearchResults = 4;
}  // namespace CollectionKind

// The question a study window works on: its id, the kind of its chapter
// (or the paper section) and its chapter.
struct QuestionRef {
    qint64 levelId = 0;
    qint64 kind = 0;
    qint64 treeId = 0;
};

// Adds the chapter, its parent and its top-level node to COLLECT_TREE for a
// collection kind, climbing only as far as a node is missing.
void addCollectChain(TDm_Sqlite &dm, qint64 chapterId, int functionType);

// Collects a question: one tbl_collect row of kind 1, and the chapter chain.
void collectQuestion(TDm_Sqlite &dm, const QuestionRef &question);

// Uncollects a question: every collect row of it, and the chapter, parent
// and top-level nodes that no longer hold a collected question.
void uncollectQuestion(TDm_Sqlite &dm, qint64 levelId, qint64 chapterId);

// Whether a question has a row of a collection kind.
bool inCollection(TDm_Sqlite &dm, qint64 levelId, int functionType);

}  // namespace lc
