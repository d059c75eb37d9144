#pragma once
#include "base/Kinds.h"
#include <QString>

namespace lc {

class DataModule;

// The page fragment the notes and error-feedback windows show for one
// question: its number, text and options, for reading only. The option
// inputs carry no click action, and there is neither a button bar nor an
// answer block.
//
// By chapter kind:
// - single and multiple choice: the question and its options as radio
//   buttons or check boxes.
// - case analysis: the stem paragraph, then the sub-question and its options
//   in the stem's answer mode (empty counts as 0: radio buttons; 1: check
//   boxes; any other value: no inputs).
// - mixed exercise: by the row's own kind: 1 and 2 as a stand-alone
//   question, 3 and 7 as a sub-question below its stem (radio buttons, check
//   boxes), 6 and 8 as below; any other row kind gives an empty fragment.
// - subjective and B-type: a sub-question below the paragraph of its stem (a
//   B-type stem lists the shared options); a stem row is shown as its text
//   alone.
// A question that is not in its table gives an empty fragment. Database
// errors, and a level_type that is not a number, throw DbError.
QString studyQuestionFragment(DataModule &dm, qint64 levelId, QuestionKind kind);

}  // namespace lc
