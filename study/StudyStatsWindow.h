#pragma once
#include "base/Domain.h"
#include "study/StudyStats.h"
#include <QVector>
#include <QWidget>

class QChart;
class QChartView;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace lc {

class DataModule;

// 学习统计: the study record in pictures, in four cards: the answers of each
// of the last 30 days, the accuracy of each chapter (a click on a chapter's
// bar asks for its practice window), the mock-exam scores, and the study plan
// with the 错题重练 button. A card without data says in words what to do. The
// window reads the record at its first show, and again whenever it becomes
// active after the record has changed.
class StudyStatsWindow : public QWidget {
    Q_OBJECT
public:
    explicit StudyStatsWindow(DataModule &data, QWidget *parent = nullptr);

    // The questions to re-test, as last read.
    const QVector<QuestionRef> &retestList() const { return retest_; }

    // 错题重练: asks for the re-test questions in a practice window.
    void chooseRetest();
    // A chapter's bar: asks for the chapter (index into the weakest first) in
    // a practice window.
    void chooseChapter(int index);

signals:
    // Open this chapter in a practice window.
    void chapterChosen(qint64 treeId);
    // Open these questions in a practice window (错题重练).
    void retestChosen(const QVector<QuestionRef> &questions);

protected:
    bool event(QEvent *e) override;

private:
    void buildTitleBar();
    void buildChartCards();
    QWidget *buildPlanCard();
    // Reads the record and rebuilds every card.
    void loadRecord();
    void showDays(const QVector<DayCount> &days, bool anyAnswers);
    void showChapters();
    void showExams(const QVector<ExamResult> &exams);
    void showPlan(const StudyPlan &plan);
    // Puts `chart` in `view` in place of its last one, and shows it on `card`.
    static void showChart(QStackedWidget *card, QChartView *view, QChart *chart);

    DataModule &data_;
    // Each card shows its chart, or its words when it has no data.
    QStackedWidget *dayCard_, *chapterCard_, *examCard_;
    QChartView *dayChart_, *chapterChart_, *examChart_;
    QLabel *dayEmptyLabel_, *chapterEmptyLabel_, *examEmptyLabel_;
    QLabel *daysLeftTile_, *unansweredTile_, *perDayTile_;
    QLabel *planLabel_, *retestLabel_;
    QPushButton *retestButton_;

    QVector<ChapterAccuracy> chapters_;  // the weakest, as shown
    int chapterTotal_ = 0;               // chapters with enough answers, shown or not
    QVector<QuestionRef> retest_;
    RecordStamp shown_;
};

}  // namespace lc
