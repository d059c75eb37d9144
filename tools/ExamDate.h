#pragma once
#include <QDateTime>
#include <optional>

namespace lc {

class TDm_Sqlite;

// Whole days from now to the exam, negative once it has passed; a part of a
// day does not count.
qint64 countdownDays(const QDateTime &exam, const QDateTime &now);

// The exam date of TBL_SETDATE; none when none is set.
std::optional<QDateTime> storedExamDate(TDm_Sqlite &dm);

// The exam date of TBL_SETDATE, or now when none is set.
QDateTime plannedExamDate(TDm_Sqlite &dm);

// Stores the exam date (the day's start) in the one row of TBL_SETDATE, with
// id 1: the first row is edited, or added when the table is empty.
void storeExamDate(TDm_Sqlite &dm, const QDate &day);

}  // namespace lc
