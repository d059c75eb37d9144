#pragma once
#include "base/Domain.h"
#include <QString>
#include <array>
#include <optional>

namespace lc {

class DataModule;

// The user's notes and error reports on single questions. Every value reaches
// the database as a bound parameter; database errors throw DbError.

// The note of a question: the notes of its first note row (tbl_collect,
// FUNCTION_TYPE 2), empty when it has none.
QString loadNote(DataModule &dm, qint64 levelId);

// Stores the note of a question: its one note row is edited; when there is
// none, or more than one, a row is added. Then the chapter chain of the
// question's chapter joins the notes tree. Row and chain are written in one
// transaction: on a failure nothing of them is left.
void storeNote(DataModule &dm, const QuestionRef &question, const QString &text);

// The ten kinds of error a report can tick, as the columns of
// TBL_ERROR_FEEDBACK, in the order of the check boxes: left column top to
// bottom, then right column.
inline constexpr std::array<const char *, 10> kFeedbackColumns = {
    "image_not_show", "not_in_outline",  "not_in_subject",   "old_problem",      "error_word",
    "train_not_stem", "train_not_image", "train_not_answer", "train_error_word", "repeat_problem",
};

struct FeedbackReport {
    std::array<bool, kFeedbackColumns.size()> ticked{};
    QString remark;  // FEEDBACK_CONTENT

    bool operator==(const FeedbackReport &) const = default;
};

// The earlier report on a question of a kind (LEVEL_ID and LEVEL_TYPE), when
// exactly one exists.
std::optional<FeedbackReport> loadFeedback(DataModule &dm, const QuestionRef &question);

// Stores a report: the one report of the question and kind is edited; when
// there is none, or more than one, a row is added. Ticked kinds are written
// as 1, the others as 0. The chapter is not used.
void storeFeedback(DataModule &dm, const QuestionRef &question, const FeedbackReport &report);

}  // namespace lc
