#pragma once
#include <QString>

// The domain types every layer shares.

namespace lc {

// The personal collections: rows of tbl_collect by FUNCTION_TYPE, and the
// chapter chains in COLLECT_TREE that the collections view shows them under.
namespace CollectionKind {
inline constexpr int Collected = 1;
inline constexpr int Notes = 2;
inline constexpr int WrongAnswers = 3;
inline constexpr int SearchResults = 4;
}  // namespace CollectionKind

// A chapter of the question bank, as the chapter list holds it: the practice
// window opens on one.
struct ChapterRow {
    qint64 treeId = 0;
    QString title;
    qint64 levelType = 0;
    qint64 problemCount = 0;
};

// The question a study window works on: its id, the kind of its chapter
// (or the paper section) and its chapter.
struct QuestionRef {
    qint64 levelId = 0;
    qint64 kind = 0;
    qint64 treeId = 0;
};

}  // namespace lc
