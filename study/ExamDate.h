#pragma once
#include <QDateTime>
#include <optional>

namespace lc {

class DataModule;

// Calendar days from today to the exam day: 0 on the day itself, 1 the day
// before, negative once it has passed. The exam is stored as the start of its
// day, so counting elapsed time instead would show one day less all day long.
qint64 countdownDays(const QDateTime &exam, const QDateTime &now);

// The exam date of TBL_SETDATE; none when none is set.
std::optional<QDateTime> storedExamDate(DataModule &dm);

// The exam date of TBL_SETDATE, or now when none is set.
QDateTime plannedExamDate(DataModule &dm);

// Stores the exam date (the day's start) in the one row of TBL_SETDATE, with
// id 1: the first row is edited, or added when the table is empty.
void storeExamDate(DataModule &dm, const QDate &day);

}  // namespace lc
