#pragma once
#include "base/Kinds.h"
#include "exam/PartRules.h"
#include <optional>

namespace lc {

class Connection;
class DataModule;

// The state of the exam not handed in yet, kept in exam_attempt beside the
// paper and its answers in the working tables, so that the exam can be
// resumed after the window was closed or the program ended.
struct ExamAttempt {
    TitleLevel level = TitleLevel::AssociateSenior;
    bool shortened = false;
    int items = 0;        // the paper's answerable items when it was drawn
    int minutesUsed = 0;  // whole minutes the exam ran
    int page = 1;         // the item on show
    PartFlags flags;      // part instructions shown and the furthest part entered
};

// Writes the attempt's one row, in the caller's transaction if one is open.
void saveAttempt(Connection &db, const ExamAttempt &attempt);

// The attempt to resume, if any. A row that does not fit the paper in the
// working tables (another paper, a page outside it, no time left) is
// discarded and gives nothing.
std::optional<ExamAttempt> unfinishedAttempt(DataModule &dm);

// Forgets the attempt (a new paper replaces it, or it was handed in).
void discardAttempt(Connection &db);

}  // namespace lc
