#pragma once
#include "study/StudyStats.h"
#include <QVector>

class QBarSet;
class QChart;
class QChartView;

namespace lc {

// The charts of the 学习统计 window, in the program's colours: the blues of
// its frames and buttons, the green and red of right and wrong answers.

// A view for one of the charts: antialiased, without a frame, on white.
QChartView *chartView();

// The answers of each day as bars of right over wrong, with the dates under
// every fifth day, counted back from the last.
QChart *answersPerDayChart(const QVector<DayCount> &days);

// The accuracy of each chapter as horizontal bars, the weakest on top. When
// `chapterTotal` chapters have enough answers and fewer are shown, the title
// says so. Bar i of `bars` is chapter chapters.size() - 1 - i.
struct ChapterChart {
    QChart *chart;
    QBarSet *bars;
};
ChapterChart chapterAccuracyChart(const QVector<ChapterAccuracy> &chapters, int chapterTotal);

// The share of the points scored in each exam, one place per exam in the
// order handed in, labelled by day and time; a line for each title level,
// and the pass line at 60%.
QChart *examScoresChart(const QVector<ExamResult> &exams);

}  // namespace lc
