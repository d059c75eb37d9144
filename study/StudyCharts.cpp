/*
 * Builds the study page's Qt Charts: answers per day as stacked right and wrong bars, the weakest
 * chapters' accuracy as horizontal bars, and mock exam scores as one line per title level against
 * a dashed 60 % pass line. Every chart starts from newChart and every axis goes through styleAxis,
 * so fonts and colours match, and chartView gives the antialiased, frameless view to show a chart
 * in. Category axes run from -0.5 to count - 0.5, so each bar or point sits on its whole-number
 * index.
 */
#include "study/StudyCharts.h"
#include "shell/Frame.h"
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChartView>
#include <QtCharts/QHorizontalBarSeries>
#include <QtCharts/QLineSeries>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>

namespace lc {

namespace {

// A shared palette: kDeep and kAmber mark the two title levels' lines, kRight and kWrong the
// answer bars, and kWrong also marks the pass line.
const QColor kDeep(0x0F, 0x5F, 0xA8), kInk(0x2B, 0x3A, 0x4A), kGrey(0x4A, 0x56, 0x63), kPaleLine(0xD3, 0xE4, 0xF4),
    kRight(0, 128, 0), kWrong(0xD9, 0x3B, 0x33), kAmber(0xF2, 0x9A, 0x12);

// Each chart starts with square corners, small margins and the legend above the plot.
QChart *newChart()
{
    auto *chart = new QChart;
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 8, 4));
    chart->setFont(tahoma(12));
    chart->legend()->setFont(tahoma(12));
    chart->legend()->setLabelColor(kInk);
    chart->legend()->setAlignment(Qt::AlignTop);
    return chart;
}

void styleAxis(QAbstractAxis *axis)
{
    axis->setLabelsFont(tahoma(11));
    axis->setLabelsColor(kGrey);
    axis->setLinePenColor(kPaleLine);
    axis->setGridLineColor(kPaleLine);
    axis->setTitleFont(tahoma(11));
    axis->setTitleBrush(kGrey);
}

// Six ticks over 0 to 100 give a label every 20 %.
QValueAxis *percentAxis()
{
    auto *axis = new QValueAxis;
    axis->setRange(0, 100);
    axis->setTickCount(6);
    axis->setLabelFormat(QStringLiteral("%.0f%%"));
    styleAxis(axis);
    return axis;
}

// Keeps characters - 1 characters and adds an ellipsis, so the result is `characters` long: a
// 20-character title cut to 14 shows 13 characters and the ellipsis.
QString elided(const QString &text, int characters)
{
    return text.size() > characters ? text.left(characters - 1) + QStringLiteral("…") : text;
}

// The category labels of the chapters, the strongest first, so that the
// weakest is drawn on top. A title that several chapters share gets the
// title of its book in front; the axis needs distinct labels, so chapters
// alike even so are told apart by invisible characters.
QStringList chapterLabels(const QVector<ChapterAccuracy> &chapters)
{
    QStringList titles;
    for (const ChapterAccuracy &c : chapters)
        titles << (c.title.isEmpty() ? QStringLiteral("（已不在题库中的章节）") : c.title);
    QStringList labels;
    // Walks the chapters backwards, matching the reversed bar values in chapterAccuracyChart.
    for (qsizetype i = chapters.size() - 1; i >= 0; --i) {
        const QString &title = titles.at(i);
        QString label = titles.count(title) > 1 && !chapters.at(i).book.isEmpty()
                            ? elided(chapters.at(i).book, 6) + QStringLiteral("·") + elided(title, 8)
                            : elided(title, 14);
        // Each repeat of a label gets one more zero-width space until the label is new.
        while (labels.contains(label))
            label += QChar(0x200B);
        labels << label;
    }
    return labels;
}

}  // namespace

QChartView *chartView()
{
    auto *view = new QChartView;
    view->setRenderHint(QPainter::Antialiasing);
    view->setFrameShape(QFrame::NoFrame);
    view->setBackgroundBrush(Qt::white);
    return view;
}

QChart *answersPerDayChart(const QVector<DayCount> &days)
{
    auto *right = new QBarSet(QStringLiteral("答对"));
    auto *wrong = new QBarSet(QStringLiteral("答错"));
    right->setColor(kRight);
    right->setBorderColor(kRight);
    wrong->setColor(kWrong);
    wrong->setBorderColor(kWrong);
    int most = 0;
    for (const DayCount &d : days) {
        *right << d.right;
        *wrong << d.wrong;
        most = std::max(most, d.right + d.wrong);
    }
    auto *series = new QStackedBarSeries;
    series->append(right);
    series->append(wrong);
    series->setBarWidth(0.7);
    QChart *chart = newChart();
    chart->addSeries(series);
    // Dates under every fifth day, counted back from today.
    auto *x = new QCategoryAxis;
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    x->setStartValue(-0.5);
    // Starts at (size - 1) % 5 so that the last day, today, gets a label: 30 days label indices 4,
    // 9, ..., 29.
    for (int i = (days.size() - 1) % 5; i < days.size(); i += 5)
        x->append(days.at(i).day.toString(QStringLiteral("M月d日")), i);
    x->setRange(-0.5, days.size() - 0.5);
    x->setGridLineVisible(false);
    styleAxis(x);
    auto *y = new QValueAxis;
    // Leaves about 10 % headroom plus one, and never goes below 5: a busiest day of 42 answers
    // gives 47 before applyNiceNumbers rounds the range.
    y->setRange(0, std::max(5, most + most / 10 + 1));
    y->setLabelFormat(QStringLiteral("%d"));
    y->applyNiceNumbers();
    y->setTitleText(QStringLiteral("题数"));
    styleAxis(y);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
    return chart;
}

ChapterChart chapterAccuracyChart(const QVector<ChapterAccuracy> &chapters, int chapterTotal)
{
    auto *set = new QBarSet(QStringLiteral("正确率"));
    set->setColor(kDeep);
    set->setBorderColor(kDeep);
    // Values are added last chapter first, in the same order as chapterLabels, so each bar lines
    // up with its label.
    for (qsizetype i = chapters.size() - 1; i >= 0; --i)
        *set << chapters.at(i).percent();
    auto *series = new QHorizontalBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    series->setLabelsFormat(QStringLiteral("@value%"));
    series->setLabelsPosition(QAbstractBarSeries::LabelsInsideEnd);
    set->setLabelColor(Qt::white);
    set->setLabelFont(tahoma(12, true));
    // Bars keep about the same thickness however few chapters there are.
    series->setBarWidth(0.6 * std::min<qsizetype>(chapters.size(), 6) / 6);
    QChart *chart = newChart();
    chart->legend()->hide();
    // The title appears only when chapters were left out, and says how many qualified and how many
    // are shown.
    if (chapterTotal > chapters.size()) {
        chart->setTitle(QStringLiteral("共 %1 个章节答满%2题，这里是最弱的 %3 个")
                            .arg(chapterTotal)
                            .arg(kMinChapterAnswers)
                            .arg(chapters.size()));
        chart->setTitleFont(tahoma(12));
        chart->setTitleBrush(kGrey);
    }
    chart->addSeries(series);
    auto *y = new QBarCategoryAxis;
    y->append(chapterLabels(chapters));
    y->setGridLineVisible(false);
    styleAxis(y);
    y->setLabelsFont(tahoma(12));
    y->setLabelsColor(kInk);
    QValueAxis *x = percentAxis();
    chart->addAxis(y, Qt::AlignLeft);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(y);
    series->attachAxis(x);
    // The bar set is returned alongside the chart.
    return {chart, set};
}

namespace {

// At most this many exams are labelled on the axis.
constexpr qsizetype kExamLabels = 6;

// One place on the axis per exam, in the order they were handed in, each
// labelled once by its day and time; with many exams only every few are
// labelled, so that the labels stay apart.
QCategoryAxis *examAxis(const QVector<ExamResult> &exams)
{
    auto *x = new QCategoryAxis;
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    x->setStartValue(-0.5);
    // The step is the ceiling of size / kExamLabels: 13 exams give a step of 3 and labels at 0, 3,
    // 6, 9 and 12.
    const qsizetype step = (exams.size() + kExamLabels - 1) / kExamLabels;
    for (qsizetype i = 0; i < exams.size(); i += step) {
        QString label = exams.at(i).handedIn.toString(QStringLiteral("M月d日 HH:mm"));
        // Two exams in one minute: the labels must differ, so the second says its number.
        if (x->categoriesLabels().contains(label))
            label += QStringLiteral("（第%1次）").arg(i + 1);
        x->append(label, double(i));
    }
    x->setRange(-0.5, double(exams.size()) - 0.5);
    x->setGridLineVisible(false);
    styleAxis(x);
    return x;
}

}  // namespace

QChart *examScoresChart(const QVector<ExamResult> &exams)
{
    QChart *chart = newChart();
    QCategoryAxis *x = examAxis(exams);
    QValueAxis *y = percentAxis();
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    const struct {
        TitleLevel level;
        QColor colour;
    } levels[] = {{TitleLevel::Senior, kDeep}, {TitleLevel::AssociateSenior, kAmber}};
    for (const auto &l : levels) {
        auto *line = new QLineSeries;
        for (const ExamResult &e : exams)
            if (e.level == l.level)
                line->append(double(&e - exams.data()), e.percent());
        // A level with no exams gets no series, and so no legend entry.
        if (line->count() == 0) {
            delete line;
            continue;
        }
        line->setName(titleLevelName(l.level));
        line->setPen(QPen(l.colour, 2.5));
        line->setPointsVisible(true);
        chart->addSeries(line);
        line->attachAxis(x);
        line->attachAxis(y);
    }
    auto *pass = new QLineSeries;
    pass->setName(QStringLiteral("及格线 60%"));
    // The pass line spans the axis's full range from -0.5 to size - 0.5, not just the first and
    // last exam.
    pass->append(x->min(), 60);
    pass->append(x->max(), 60);
    pass->setPen(QPen(kWrong, 1.5, Qt::DashLine));
    chart->addSeries(pass);
    pass->attachAxis(x);
    pass->attachAxis(y);
    return chart;
}

}  // namespace lc
