#pragma once
#include "base/Domain.h"
#include "study/Reviews.h"
#include <QDateTime>
#include <QVector>
#include <optional>

namespace lc {

class DataModule;

// What the 学习统计 window shows, read from the study record. Database
// errors throw DbError.

// The answers given on one day.
struct DayCount {
    QDate day;
    int right = 0;
    int wrong = 0;
};
// The `days` days up to `today`, oldest first; a day without answers counts 0.
QVector<DayCount> answersPerDay(DataModule &dm, const QDate &today, int days = 30);

// A chapter needs this many answers before its accuracy is shown.
inline constexpr int kMinChapterAnswers = 5;

struct ChapterAccuracy {
    qint64 treeId = 0;
    QString title;
    QString book;  // the title of its top-level node
    int answers = 0;
    int right = 0;
    // Whole percent answered right.
    int percent() const { return answers ? (200 * right + answers) / (2 * answers) : 0; }
};
// The chapters with at least kMinChapterAnswers answers, weakest first: the
// lowest share answered right, on a tie the one with more answers.
QVector<ChapterAccuracy> chapterAccuracy(DataModule &dm);

struct ExamResult {
    QDateTime handedIn;
    TitleLevel level = TitleLevel::Senior;
    double score = 0;
    double scoreTotal = 0;
    // Percent of the paper's points scored.
    double percent() const { return scoreTotal > 0 ? 100 * score / scoreTotal : 0; }
};
// Every recorded exam, oldest first.
QVector<ExamResult> examResults(DataModule &dm);
// The level's name as the candidate window offers it.
QString titleLevelName(TitleLevel level);

// The study plan to the exam date of the home panel.
struct StudyPlan {
    enum State { NoExamDate, ExamPassed, ExamToday, Ahead };
    State state = NoExamDate;
    QDate examDay;
    qint64 countdown = 0;   // the home panel's days to the exam
    qint64 studyDays = 0;   // Ahead: today up to the day before the exam
    qint64 unanswered = 0;  // questions of the bank never answered
    qint64 perDay = 0;      // Ahead: questions a day to answer them all in time
};
StudyPlan studyPlan(const std::optional<QDateTime> &exam, const QDateTime &now, qint64 unanswered);
StudyPlan studyPlan(DataModule &dm, const QDateTime &now);

// The questions the practice window checks (the choice questions and
// sub-questions) that have never been answered.
qint64 unansweredQuestionCount(DataModule &dm);

// A question of 错题重练, and where its last mistake was made: in a practice
// window or in a mock exam.
struct RetestQuestion {
    QuestionRef question;
    QDateTime mistakeAt;
    std::optional<TitleLevel> examLevel;  // the mock exam's level; none for practice
    // "练习 12月1日" or "模拟考试 12月1日（副高级职称）".
    QString source() const;
};
// 错题重练: the questions answered wrongly in practice or in a mock exam
// that have not yet been answered right on two different days since their
// last mistake, oldest mistake first.
QVector<RetestQuestion> retestQuestions(DataModule &dm);
// The same from the questions' memories as read already.
QVector<RetestQuestion> retestQuestions(DataModule &dm, const QVector<QuestionMemory> &memories);
// The questions of a re-test list, and their sources.
QVector<QuestionRef> questionsOf(const QVector<RetestQuestion> &list);
QStringList sourcesOf(const QVector<RetestQuestion> &list);

// Changes whenever the record does.
struct RecordStamp {
    QString answers, exams;
    bool operator==(const RecordStamp &) const = default;
};
RecordStamp recordStamp(DataModule &dm);

}  // namespace lc
