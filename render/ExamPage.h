#pragma once
#include <QString>

namespace lc {

class DataModule;

// How an item of the mock paper shows: to answer; read-only while answering
// (its part lies before the furthest part entered), with a line that says
// so; or handed in, read-only with the candidate's answer, the right answer
// and the explanation.
enum class ExamItemView { Answering, ReadOnly, Review };

// The page fragment of one answerable item of the mock paper, by its
// sequence number: its stem (with the stem of its group for sub-questions),
// its options as radio buttons or check boxes with the stored answer
// preselected, the hidden elements the answer scripts fill ("result_" and
// "useranswer_" + item) and the answer block, hidden while answering and
// shown in the review. Each option requests the command link
// "http://scbt_" + item after the answer script. An item that does not
// exist gives an empty fragment; database errors throw DbError.
QString examPageFragment(DataModule &dm, int item, ExamItemView view);

}  // namespace lc
