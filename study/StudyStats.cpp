/*
 * Reads the study record for the statistics window: answers per day, accuracy per chapter, exam
 * scores, the study plan, the count of unanswered questions, the re-test list, and a stamp that
 * changes with the record. Most functions run one query and turn each row into a value struct.
 * Times are compared as text, which works because recordTime stores them in a sortable local form.
 * studyPlan and retestQuestions each have an overload that takes values already read, so callers
 * can compute from shared inputs.
 */
#include "study/StudyStats.h"
#include "store/BankCounts.h"
#include "store/DataModule.h"
#include "store/RowCursor.h"
#include "study/ExamDate.h"
#include "study/StudyRecord.h"

namespace lc {

QVector<DayCount> answersPerDay(DataModule &dm, const QDate &today, int days)
{
    QVector<DayCount> counts;
    // One entry per day, oldest first: with days = 3 the list is today-2, today-1, today. With
    // days of 0 or less it stays empty and no query runs.
    for (int i = days - 1; i >= 0; --i)
        counts << DayCount{today.addDays(-i)};
    if (counts.isEmpty())
        return counts;
    Query q(dm.connection);
    // The bounds are ISO dates compared as text against ANSWERED_AT, so the range runs from the
    // first day up to, but not including, tomorrow. substr(…, 1, 10) groups rows by their day.
    for (q.open(QStringLiteral("select substr(ANSWERED_AT, 1, 10), sum(IF_RIGHT), count(*) from study_answer "
                               "where ANSWERED_AT >= ? and ANSWERED_AT < ? group by 1"),
                {counts.first().day.toString(Qt::ISODate), today.addDays(1).toString(Qt::ISODate)});
         !q.eof(); q.next()) {
        // The row's offset from the first day; offsets outside the list are skipped.
        const qint64 index = counts.first().day.daysTo(QDate::fromString(q.asString(0), Qt::ISODate));
        if (index < 0 || index >= counts.size())
            continue;
        counts[index].right = int(q.asInt(1));
        // The count minus the sum of IF_RIGHT: 7 answers with 5 right give 2 wrong.
        counts[index].wrong = int(q.asInt(2) - q.asInt(1));
    }
    return counts;
}

QVector<ChapterAccuracy> chapterAccuracy(DataModule &dm)
{
    QVector<ChapterAccuracy> chapters;
    Query q(dm.connection);
    // The book is the grandparent of the chapter node. Left joins keep a chapter whose ancestors
    // are missing. The 1.0 factor avoids integer division, which would turn 3/5 into 0. Ties go to
    // more answers first, then to the lower TREE_ID.
    for (q.open(QStringLiteral("select a.TREE_ID, t.TREE_TITLE, g.TREE_TITLE, a.answers, a.rights from "
                               "(select TREE_ID, count(*) answers, sum(IF_RIGHT) rights from study_answer "
                               "group by TREE_ID having count(*) >= ?) a "
                               "left join ICOM_QUESTION_TREE_TABLE t on t.TREE_ID = a.TREE_ID "
                               "left join ICOM_QUESTION_TREE_TABLE p on p.TREE_ID = t.ICO_TREE_ID "
                               "left join ICOM_QUESTION_TREE_TABLE g on g.TREE_ID = p.ICO_TREE_ID "
                               "order by 1.0 * a.rights / a.answers, a.answers desc, a.TREE_ID"),
                {kMinChapterAnswers});
         !q.eof(); q.next())
        chapters << ChapterAccuracy{q.asInt(0), q.asString(1), q.asString(2), int(q.asInt(3)), int(q.asInt(4))};
    return chapters;
}

QVector<ExamResult> examResults(DataModule &dm)
{
    QVector<ExamResult> exams;
    Query q(dm.connection);
    // The left join keeps an exam that has no parts. Ordering by e.ID as well keeps exams handed
    // in at the same time in insert order. The parse format matches recordTime.
    for (q.open(QStringLiteral("select e.HANDED_IN_AT, e.TITLE_LEVEL, sum(p.SCORE), sum(p.SCORE_TOTAL) from "
                               "study_exam e left join study_exam_part p on p.EXAM_ID = e.ID "
                               "group by e.ID order by e.HANDED_IN_AT, e.ID"));
         !q.eof(); q.next())
        exams << ExamResult{QDateTime::fromString(q.asString(0), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")),
                            titleLevel(int(q.asInt(1))), q.value(2).toDouble(), q.value(3).toDouble()};
    return exams;
}

QString titleLevelName(TitleLevel level)
{
    // Any level other than AssociateSenior gets the second name.
    return level == TitleLevel::AssociateSenior ? QStringLiteral("副高级职称") : QStringLiteral("正高级职称");
}

StudyPlan studyPlan(const std::optional<QDateTime> &exam, const QDateTime &now, qint64 unanswered)
{
    StudyPlan plan;
    plan.unanswered = unanswered;
    // Without an exam date, the state stays NoExamDate and only unanswered is filled.
    if (!exam)
        return plan;
    plan.examDay = exam->date();
    plan.countdown = countdownDays(*exam, now);
    plan.studyDays = plan.countdown;
    if (plan.studyDays < 0) {
        plan.state = StudyPlan::ExamPassed;
    } else if (plan.studyDays == 0) {
        plan.state = StudyPlan::ExamToday;
    } else {
        plan.state = StudyPlan::Ahead;
        // Ceiling division: 95 unanswered over 10 days gives (95 + 9) / 10 = 10 a day.
        plan.perDay = (unanswered + plan.studyDays - 1) / plan.studyDays;
    }
    // studyDays means something only when the plan is Ahead; otherwise it is zeroed, and perDay
    // stays 0.
    if (plan.state != StudyPlan::Ahead)
        plan.studyDays = 0;
    return plan;
}

StudyPlan studyPlan(DataModule &dm, const QDateTime &now)
{
    return studyPlan(storedExamDate(dm), now, unansweredQuestionCount(dm));
}

qint64 unansweredQuestionCount(DataModule &dm)
{
    // The kinds whose questions a practice page checks (their count is kept
    // with the bank); an answer counts only for a question the bank still holds.
    QStringList answered;
    // Each kind keeps its own table, so an answer counts only if its LEVEL_ID exists in the table
    // of its own LEVEL_TYPE.
    for (const QuestionKind kind : {QuestionKind::SingleChoice, QuestionKind::MultipleChoice,
                                    QuestionKind::CaseAnalysis, QuestionKind::MixedExercise})
        answered << QStringLiteral("(a.LEVEL_TYPE = %1 and exists (select 1 from %2 o where o.LEVEL_ID = a.LEVEL_ID))")
                        .arg(code(kind))
                        .arg(questionTables(kind).options);
    // The distinct pairs count a question answered many times once.
    const qint64 answeredInBank =
        Query(dm.connection)
            .open(QStringLiteral("select count(*) from (select distinct LEVEL_ID, LEVEL_TYPE from study_answer) a "
                                 "where ")
                  + answered.join(QStringLiteral(" or ")))
            .asInt(0);
    return bankCounts(dm.connection).checked - answeredInBank;
}

// Formats the day of the last mistake, adding the level name when it came from an exam.
QString RetestQuestion::source() const
{
    const QString day = mistakeAt.date().toString(QStringLiteral("yyyy年M月d日"));
    return examLevel ? QStringLiteral("模拟考试 %1（%2）").arg(day, titleLevelName(*examLevel))
                     : QStringLiteral("练习 %1").arg(day);
}

QVector<RetestQuestion> retestQuestions(DataModule &dm) { return retestQuestions(dm, questionMemories(dm)); }

QVector<RetestQuestion> retestQuestions(DataModule &dm, const QVector<QuestionMemory> &memories)
{
    // The questions whose right answers since their last mistake fall on one
    // day or none, with the row of that mistake.
    QVector<const QuestionMemory *> listed;
    // A recorded mistake, and fewer than two days answered right since then.
    for (const QuestionMemory &m : memories)
        if (m.lastMistakeAt != 0 && m.rightDaysSinceMistake < 2)
            listed << &m;
    // Sorted by mistake key, with kind code and level id fixing the order of ties.
    std::sort(listed.begin(), listed.end(), [](const QuestionMemory *a, const QuestionMemory *b) {
        return std::tuple(a->lastMistakeAt, code(a->question.kind), a->question.levelId)
               < std::tuple(b->lastMistakeAt, code(b->question.kind), b->question.levelId);
    });
    // The title level of the exam of each answer that came from one.
    QHash<qint64, TitleLevel> fromExam;
    // Answers absent from study_exam_answer came from practice, so they get no level.
    for (RowCursor row(dm.connection, QStringLiteral("select x.ANSWER_ID, e.TITLE_LEVEL from study_exam_answer x "
                                                     "join study_exam e on e.ID = x.EXAM_ID"));
         row.next();)
        fromExam.insert(row.integer(0), titleLevel(int(row.integer(1))));
    QVector<RetestQuestion> questions;
    questions.reserve(listed.size());
    for (const QuestionMemory *m : listed) {
        RetestQuestion r{
            {m->question.levelId, m->question.kind, m->lastMistakeTree}, timeOfKey(m->lastMistakeAt), std::nullopt};
        // Only the row of the last mistake decides whether the source is an exam.
        if (const auto exam = fromExam.constFind(m->lastMistakeRow); exam != fromExam.cend())
            r.examLevel = *exam;
        questions << r;
    }
    return questions;
}

// Keeps the list's order, so entry i here and in sourcesOf describe the same question.
QVector<QuestionRef> questionsOf(const QVector<RetestQuestion> &list)
{
    QVector<QuestionRef> questions;
    questions.reserve(list.size());
    for (const RetestQuestion &r : list)
        questions << r.question;
    return questions;
}

QStringList sourcesOf(const QVector<RetestQuestion> &list)
{
    QStringList sources;
    sources.reserve(list.size());
    for (const RetestQuestion &r : list)
        sources << r.source();
    return sources;
}

RecordStamp recordStamp(DataModule &dm)
{
    Query q(dm.connection);
    // Both max(ID) and max(ANSWERED_AT) go into the stamp, so the update PracticeRecord makes
    // (same ID, new time) also changes it. An empty table gives "0 ".
    const QString answers =
        q.open(QStringLiteral("select ifnull(max(ID), 0) || ' ' || ifnull(max(ANSWERED_AT), '') from study_answer"))
            .asString(0);
    // Exams are only ever inserted, so their largest ID alone tracks them.
    return {answers, q.open(QStringLiteral("select ifnull(max(ID), 0) from study_exam")).asString(0)};
}

}  // namespace lc
