#pragma once
#include "base/Domain.h"
#include "study/ScoreForecast.h"
#include "study/StudyStats.h"
#include <QVector>
#include <QWidget>

class QChart;
class QChartView;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace lc {

class DataModule;

// 学习统计: the study record in pictures, in four cards: the answers of each
// of the last 30 days, the accuracy of each chapter (a click on a chapter's
// bar asks for its practice window), the mock-exam scores, and the study plan
// with the forecast of the exam score (预计得分) and the 今日复习 and 错题重练
// buttons. A card without data says in words what to do. The
// window reads the record at its first show, and again whenever it becomes
// active after the record has changed.
class StudyStatsWindow : public QWidget {
    Q_OBJECT
public:
    explicit StudyStatsWindow(DataModule &data, QWidget *parent = nullptr);

    // The questions to re-test, as last read.
    const QVector<QuestionRef> &retestList() const { return retest_; }
    // The questions due for review today, as last read.
    const QVector<QuestionRef> &reviewList() const { return reviews_; }

    // 错题重练: asks for the re-test questions in a practice window.
    void chooseRetest();
    // 今日复习: asks for the questions due in a practice window.
    void chooseReview();
    // The re-test questions with answers, explanations, notes and record:
    // into a PDF file the user names (导出PDF), or on a printer (打印).
    void exportRetest();
    void printRetest();
    // A chapter's bar: asks for the chapter (index into the weakest first) in
    // a practice window.
    void chooseChapter(int index);

signals:
    // Open this chapter in a practice window.
    void chapterChosen(qint64 treeId);
    // Open these questions in a practice window (错题重练), each with
    // where its last mistake was made.
    void retestChosen(const QVector<QuestionRef> &questions, const QStringList &sources);
    // Open these questions in a practice window (今日复习).
    void reviewChosen(const QVector<QuestionRef> &questions);

protected:
    bool event(QEvent *e) override;

private:
    void buildTitleBar();
    void buildChartCards();
    QWidget *buildPlanCard();
    // A row of the plan card: a button and its words.
    QHBoxLayout *actionRow(QPushButton *&button, QLabel *&words, const QString &caption, const char *name);
    // Reads the record and rebuilds every card.
    void loadRecord();
    void showDays(const QVector<DayCount> &days, bool anyAnswers);
    void showChapters();
    void showExams(const QVector<ExamResult> &exams);
    void showPlan(const StudyPlan &plan);
    void showForecast(const ScoreForecast &forecast, TitleLevel level, const StudyPlan &plan);
    void showLists();
    // Puts `chart` in `view` in place of its last one, and shows it on `card`.
    static void showChart(QStackedWidget *card, QChartView *view, QChart *chart);

    DataModule &data_;
    // Each card shows its chart, or its words when it has no data.
    QStackedWidget *dayCard_, *chapterCard_, *examCard_;
    QChartView *dayChart_, *chapterChart_, *examChart_;
    QLabel *dayEmptyLabel_, *chapterEmptyLabel_, *examEmptyLabel_;
    QLabel *daysLeftTile_, *unansweredTile_, *perDayTile_;
    QLabel *planLabel_, *forecastLabel_, *reviewLabel_, *retestLabel_;
    QPushButton *reviewButton_, *retestButton_, *retestPdfButton_, *retestPrintButton_;

    QVector<ChapterAccuracy> chapters_;  // the weakest, as shown
    int chapterTotal_ = 0;               // chapters with enough answers, shown or not
    QVector<QuestionRef> retest_, reviews_;
    QStringList retestSources_;
    int examMistakes_ = 0;  // of the re-test list, made in a mock exam
    RecordStamp shown_;
};

}  // namespace lc
