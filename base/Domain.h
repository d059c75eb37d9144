#pragma once
#include "base/Kinds.h"
#include <QString>

// The domain types every layer shares.

namespace lc {

// A chapter of the question bank, as the chapter list holds it: the practice
// window opens on one.
struct ChapterRow {
    qint64 treeId = 0;
    QString title;
    // The kind of its questions; none for a LEVEL_TYPE that is not a kind
    // (such a chapter has no page and no questions).
    std::optional<QuestionKind> kind;
    qint64 problemCount = 0;
};

// The question a study window works on: its id, the kind of its chapter and
// its chapter.
struct QuestionRef {
    qint64 levelId = 0;
    QuestionKind kind = QuestionKind::SingleChoice;
    qint64 treeId = 0;
};

}  // namespace lc
