/*
 * Keeps the exam in progress as one row with ID 1 in exam_attempt. saveAttempt overwrites that row
 * with insert or replace. unfinishedAttempt reads it back, checks it against the paper in the
 * working tables and deletes it when it does not fit. discardAttempt deletes every row.
 */
#include "exam/ExamAttempt.h"
#include "exam/ExamClock.h"
#include "exam/ExamPaper.h"
#include "store/DataModule.h"

namespace lc {

void saveAttempt(Connection &db, const ExamAttempt &a)
{
    Query(db).exec(QStringLiteral("insert or replace into exam_attempt (ID, TITLE_LEVEL, SHORTENED, ITEMS, "
                                  "MINUTES_USED, PAGE, MULTIPLE_SHOWN, SHARED_STEM_SHOWN, CASE_SHOWN, FURTHEST_PART, "
                                  "FURTHEST_CASE_ITEM) values (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {int(a.level), int(a.shortened), a.items, a.minutesUsed, a.page, int(a.flags.multipleChoiceShown),
                    int(a.flags.sharedStemShown), int(a.flags.caseShown), a.flags.furthestPart,
                    a.flags.furthestCaseItem});
}

std::optional<ExamAttempt> unfinishedAttempt(DataModule &dm)
{
    Query q(dm.connection);
    q.open(QStringLiteral("select * from exam_attempt where ID=1"));
    if (q.eof())
        return std::nullopt;
    auto value = [&q](const char *column) { return int(q.asInt(QLatin1String(column))); };
    ExamAttempt a;
    const int level = value("TITLE_LEVEL");
    // Any stored level other than Senior reads as AssociateSenior. The check below still refuses
    // unknown values through the raw level.
    a.level = level == int(TitleLevel::Senior) ? TitleLevel::Senior : TitleLevel::AssociateSenior;
    a.shortened = value("SHORTENED") != 0;
    a.items = value("ITEMS");
    a.minutesUsed = value("MINUTES_USED");
    a.page = value("PAGE");
    a.flags = {value("MULTIPLE_SHOWN") != 0, value("SHARED_STEM_SHOWN") != 0, value("CASE_SHOWN") != 0,
               value("FURTHEST_PART"), value("FURTHEST_CASE_ITEM")};
    // With 100 items on the paper, page 100 fits and page 101 does not; minutesUsed of 120 equals
    // kMinutes and is refused.
    const bool fits = (level == int(TitleLevel::Senior) || level == int(TitleLevel::AssociateSenior)) && a.items > 0
                      && a.items == paperItemCount(dm) && a.page >= 1 && a.page <= a.items && a.minutesUsed >= 0
                      && a.minutesUsed < ExamClock::kMinutes;
    if (fits)
        return a;
    // The row is deleted so that it is not read again.
    discardAttempt(dm.connection);
    return std::nullopt;
}

void discardAttempt(Connection &db) { Query(db).exec(QStringLiteral("delete from exam_attempt")); }

}  // namespace lc
