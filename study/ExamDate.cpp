/*
 * Keeps the exam date in the KAOSDATE field of TBL_SETDATE and counts calendar days to it.
 */
#include "study/ExamDate.h"
#include "store/DataModule.h"

namespace lc {

// daysTo compares dates only, so the time of day of either value does not matter.
qint64 countdownDays(const QDateTime &exam, const QDateTime &now) { return now.date().daysTo(exam.date()); }

std::optional<QDateTime> storedExamDate(DataModule &dm)
{
    Query q(dm.connection);
    q.open(QStringLiteral("select * from TBL_SETDATE"));
    // No row, or a null KAOSDATE, counts as no date set.
    if (q.eof() || q.isNull(QStringLiteral("KAOSDATE")))
        return std::nullopt;
    const QString text = q.asString(QStringLiteral("KAOSDATE"));
    QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!date.isValid())
        date = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    if (!date.isValid())
        throw DbError(QStringLiteral("考试日期“%1”无法识别。").arg(text));
    return date;
}

QDateTime plannedExamDate(DataModule &dm) { return storedExamDate(dm).value_or(QDateTime::currentDateTime()); }

void storeExamDate(DataModule &dm, const QDate &day)
{
    Query q(dm.connection);
    q.open(QStringLiteral("select * from TBL_SETDATE"));
    if (q.isEmpty())
        q.append();
    else
        q.edit();
    q.setField(QStringLiteral("KAOSDATE"), day.startOfDay());
    // id is set to 1 on edit as well, so an edited row gets id 1 too.
    q.setField(QStringLiteral("id"), 1);
    q.post();
}

}  // namespace lc
