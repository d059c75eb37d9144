#pragma once
#include <QString>

namespace lc {

class DataModule;

// The page fragment of one answerable item of the mock paper, by its
// sequence number: its stem (with the stem of its group for sub-questions),
// its options as radio buttons or check boxes with the stored answer
// preselected, the hidden elements the answer scripts fill ("result_" and
// "useranswer_" + item) and the answer block, hidden with the explanation
// while answering and shown without it once handed in. Each option requests
// the command link "http://scbt_" + item after the answer script. An item
// that does not exist gives an empty fragment; database errors throw DbError.
QString examPageFragment(DataModule &dm, int item, bool handedIn);

}  // namespace lc
