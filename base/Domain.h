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

    bool operator==(const QuestionRef &) const = default;
};

// The score of one part of a handed-in mock exam: a row of
// TBL_KNOWLEDGE_SCORE, and of the study record's study_exam_part.
struct ScoreRow {
    int subjectTypeId = 0;  // SUBJECT_TYPE_ID
    QString title;          // SUBJECT_TYPE_TITLE
    int problemTotal = 0;   // PROBLEM_TOTAL: answerable items
    int rightTotal = 0;     // RIGHT_TOTAL: items answered right
    double scoreTotal = 0;  // SCORE_TOTAL: items x points per item
    double score = 0;       // SCORE: right items x points per item
    int accuracy = 0;       // ACCURACY: whole percent right
};

}  // namespace lc
