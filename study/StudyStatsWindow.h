#pragma once
#include "base/Domain.h"
#include "study/StudyStats.h"
#include <QVector>
#include <QWidget>

class QChartView;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace lc {

class DataModule;

class PictureButton;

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

    // Reads the record and rebuilds every card.
    void loadRecord();

    PictureButton *imgMin, *imgMax, *imgClose;
    // Each card shows its chart, or its words when it has no data.
    QStackedWidget *dayCard, *chapterCard, *examCard;
    QChartView *dayChart, *chapterChart, *examChart;
    QLabel *dayEmpty, *chapterEmpty, *examEmpty;
    QLabel *daysTile, *openTile, *perDayTile;  // days to the exam, open questions, questions a day
    QLabel *planText, *retestText;
    QPushButton *Btn_Retest;

    // What the cards show, as last read: the weakest chapters, and the
    // questions to re-test.
    const QVector<ChapterAccuracy> &chapters() const { return chapters_; }
    const QVector<QuestionRef> &retestList() const { return retest_; }

    void Btn_RetestClick();
    void chapterBarClick(int index);

signals:
    // Open this chapter in a practice window.
    void chapterChosen(qint64 treeId);
    // Open these questions in a practice window (错题重练).
    void retestChosen(const QVector<QuestionRef> &questions);

protected:
    bool event(QEvent *e) override;

private:
    DataModule &data_;
    void buildTitleBar();
    QWidget *buildPlanCard();
    void showDays(const QVector<DayCount> &days, bool anyAnswers);
    void showChapters();
    void showExams(const QVector<ExamResult> &exams);
    void showPlan(const StudyPlan &plan);

    QVector<ChapterAccuracy> chapters_;
    int chapterTotal_ = 0;  // chapters with enough answers, shown or not
    QVector<QuestionRef> retest_;
    RecordStamp shown_;
};

}  // namespace lc
