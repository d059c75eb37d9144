#pragma once
#include "base/Kinds.h"
#include <QVector>

namespace lc {

// What a mock paper of a title level draws from the bank, part by part, and
// the points of each part: the mock exam assembles and scores its papers by
// it, and the score forecast reckons with it.
struct PaperDraw {
    int subjectTypeId;  // the part's kind in problem_type_config: 1 single, 2 multiple, 3 shared stem, 7 case
    QuestionKind kind;  // the table drawn from
    int stemType;       // -1: questions; 0: shared stems, 1: cases, each with its sub-questions
    int count;          // questions or stems drawn
    int pointsCents;    // questions: the points of each; stems: the part's points, shared by its sub-questions
};

// The draws of a paper of `level`, in the paper's order.
const QVector<PaperDraw> &paperDraws(TitleLevel level);

}  // namespace lc
