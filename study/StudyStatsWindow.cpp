#include "study/StudyStatsWindow.h"
#include "shell/ErrorGuard.h"
#include "shell/Frame.h"
#include "shell/PictureButton.h"
#include "shell/TitleBar.h"
#include "store/DataModule.h"
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChartView>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QHorizontalBarSeries>
#include <QtCharts/QLineSeries>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>

namespace lc {

namespace {

constexpr int kWidth = 1000, kHeight = 690;
constexpr int kDays = 30;
constexpr int kChapterRowHeight = 30;
// The weakest chapters shown; a long list of strong ones helps no one.
constexpr int kChapterBars = 30;

// The program's colours: the blues of its frames and buttons, the green and
// red of right and wrong answers.
const QColor kDeep(0x0F, 0x5F, 0xA8), kInk(0x2B, 0x3A, 0x4A), kGrey(0x4A, 0x56, 0x63), kPaleLine(0xD3, 0xE4, 0xF4),
    kRight(0, 128, 0), kWrong(0xD9, 0x3B, 0x33), kAmber(0xF2, 0x9A, 0x12);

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

QValueAxis *percentAxis()
{
    auto *axis = new QValueAxis;
    axis->setRange(0, 100);
    axis->setTickCount(6);
    axis->setLabelFormat(QStringLiteral("%.0f%%"));
    styleAxis(axis);
    return axis;
}

QChartView *chartView()
{
    auto *view = new QChartView;
    view->setRenderHint(QPainter::Antialiasing);
    view->setFrameShape(QFrame::NoFrame);
    view->setBackgroundBrush(Qt::white);
    return view;
}

// Words shown instead of an empty chart: what is missing, and what to do.
QLabel *emptyWords()
{
    auto *l = new QLabel;
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignCenter);
    l->setTextFormat(Qt::RichText);
    l->setFont(tahoma(14));
    l->setContentsMargins(40, 0, 40, 20);
    l->setStyleSheet(QStringLiteral("color: #4A5663;"));
    return l;
}

void showEmpty(QStackedWidget *card, QLabel *words, const QString &missing, const QString &todo)
{
    words->setText(QStringLiteral("<p style=\"font-size:18px; font-weight:bold; color:#0F5FA8\">%1</p><p>%2</p>")
                       .arg(missing, todo));
    card->setCurrentWidget(words);
}

// Words in a card, wrapped.
QLabel *wordsLabel(int pixels, const QString &colour)
{
    auto *l = new QLabel;
    l->setWordWrap(true);
    l->setTextFormat(Qt::RichText);
    l->setFont(tahoma(pixels));
    l->setStyleSheet(QStringLiteral("color: %1; border: none;").arg(colour));
    return l;
}

// A plan tile: a large figure over its caption.
QString tileText(const QString &figure, const QString &caption)
{
    return QStringLiteral("<div style=\"font-size:26px; font-weight:bold; color:#0F5FA8\">%1</div>"
                          "<div style=\"font-size:13px\">%2</div>")
        .arg(figure, caption);
}

// A white card with a title over `content`.
QWidget *card(const QString &title, QWidget *content)
{
    auto *frame = new QFrame;
    frame->setObjectName(QStringLiteral("card"));
    frame->setStyleSheet(QStringLiteral("#card { background: white; border: 1px solid #D3E4F4; border-radius: 6px; }"
                                        "#card QStackedWidget, #card QScrollArea > QWidget > QWidget "
                                        "{ background: white; }"));
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(12, 8, 12, 10);
    layout->setSpacing(4);
    auto *caption = new QLabel(title);
    caption->setFont(tahoma(15, true));
    caption->setStyleSheet(QStringLiteral("color: #0F5FA8; border: none;"));
    layout->addWidget(caption);
    layout->addWidget(content, 1);
    return frame;
}

// A chart card: the chart, or its words.
QStackedWidget *chartCard(QChartView *view, QLabel *words)
{
    auto *stack = new QStackedWidget;
    stack->addWidget(view);
    stack->addWidget(words);
    return stack;
}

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
    for (qsizetype i = chapters.size() - 1; i >= 0; --i) {
        const QString &title = titles.at(i);
        QString label = titles.count(title) > 1 && !chapters.at(i).book.isEmpty()
                            ? elided(chapters.at(i).book, 6) + QStringLiteral("·") + elided(title, 8)
                            : elided(title, 14);
        while (labels.contains(label))
            label += QChar(0x200B);
        labels << label;
    }
    return labels;
}

}  // namespace

StudyStatsWindow::StudyStatsWindow(DataModule &data, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), data_(data)
{
    setObjectName(QStringLiteral("StudyStatsWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("学习统计"));
    resize(kWidth, kHeight);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    setStyleSheet(QStringLiteral("StudyStatsWindow { background: #EEF5FC; }"));
    setAttribute(Qt::WA_StyledBackground);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildTitleBar();

    dayChart = chartView();
    dayEmpty = emptyWords();
    dayCard = chartCard(dayChart, dayEmpty);
    chapterChart = chartView();
    auto *chapterScroll = new QScrollArea;
    chapterScroll->setFrameShape(QFrame::NoFrame);
    chapterScroll->setWidgetResizable(true);
    chapterScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chapterScroll->setWidget(chapterChart);
    chapterScroll->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { width: 8px; background: white; border: none; }"
                       "QScrollBar::handle:vertical { background: #C5D9EC; border-radius: 4px; min-height: 30px; }"
                       "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }"
                       "QScrollBar::add-page, QScrollBar::sub-page { background: none; }"));
    chapterEmpty = emptyWords();
    chapterCard = new QStackedWidget;
    chapterCard->addWidget(chapterScroll);
    chapterCard->addWidget(chapterEmpty);
    examChart = chartView();
    examEmpty = emptyWords();
    examCard = chartCard(examChart, examEmpty);

    auto *body = new QWidget(this);
    auto *grid = new QGridLayout(body);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setSpacing(12);
    grid->addWidget(card(QStringLiteral("近30天每天答题数"), dayCard), 0, 0);
    grid->addWidget(card(QStringLiteral("各章节正确率（答满5题的章节，最弱的在上；点击条形练习该章节）"), chapterCard),
                    0, 1);
    grid->addWidget(card(QStringLiteral("模拟考试得分率"), examCard), 1, 0);
    grid->addWidget(card(QStringLiteral("学习计划"), buildPlanCard()), 1, 1);
    layout->addWidget(body, 1);
    runOnFirstShow(this, [this] { loadRecord(); });
}

void StudyStatsWindow::buildTitleBar()
{
    auto *bar = new TitleBar(this, QStringLiteral("ProblemTitle.jpg"), kWidth, {916, 944, 973}, 4);
    imgMin = bar->minimizeButton();
    imgMax = bar->maximizeButton();
    imgClose = bar->closeButton();
    auto *title = new QLabel(QStringLiteral("学习统计"), bar);
    title->setFont(tahoma(13, true));
    title->setStyleSheet(QStringLiteral("color: white;"));
    title->move(20, 8);
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(imgMin, &PictureButton::clicked, this, guarded([] { minimizeApplication(); }));
    connect(imgMax, &PictureButton::clicked, this, guarded([this] { isMaximized() ? showNormal() : showMaximized(); }));
    connect(imgClose, &PictureButton::clicked, this, guarded([this] { close(); }));
    static_cast<QVBoxLayout *>(layout())->addWidget(bar);
}

QWidget *StudyStatsWindow::buildPlanCard()
{
    auto *plan = new QWidget;
    auto *layout = new QVBoxLayout(plan);
    layout->setContentsMargins(0, 6, 0, 0);
    layout->setSpacing(8);
    auto *tiles = new QHBoxLayout;
    tiles->setSpacing(10);
    for (QLabel **tile : {&daysTile, &openTile, &perDayTile}) {
        *tile = new QLabel;
        (*tile)->setAlignment(Qt::AlignCenter);
        (*tile)->setTextFormat(Qt::RichText);
        (*tile)->setFont(tahoma(13));
        (*tile)->setMinimumHeight(76);
        (*tile)->setStyleSheet(
            QStringLiteral("color: #4A5663; background: #F4F9FE; border: 1px solid #D3E4F4; border-radius: 6px;"));
        tiles->addWidget(*tile);
    }
    layout->addLayout(tiles);
    planText = wordsLabel(13, QStringLiteral("#2B3A4A"));
    layout->addWidget(planText);
    layout->addStretch(1);
    auto *line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: #D3E4F4; border: none;"));
    layout->addWidget(line);
    auto *retest = new QHBoxLayout;
    retest->setSpacing(14);
    Btn_Retest = new QPushButton(QStringLiteral("错题重练"));
    Btn_Retest->setObjectName(QStringLiteral("Btn_Retest"));
    Btn_Retest->setAccessibleName(QStringLiteral("错题重练"));
    Btn_Retest->setCursor(Qt::PointingHandCursor);
    Btn_Retest->setFont(tahoma(15, true));
    Btn_Retest->setFixedSize(150, 38);
    Btn_Retest->setStyleSheet(QStringLiteral(
        "QPushButton { color: white; background: #21AFF3; border: 1px solid #0F99DB; border-radius: 4px; }"
        "QPushButton:hover { background: #4EBFF5; }"
        "QPushButton:disabled { color: #F4F9FE; background: #A9C6DE; border-color: #A9C6DE; }"));
    connect(Btn_Retest, &QPushButton::clicked, this, guarded([this] { Btn_RetestClick(); }));
    retest->addWidget(Btn_Retest, 0, Qt::AlignVCenter);
    retestText = wordsLabel(13, QStringLiteral("#4A5663"));
    retest->addWidget(retestText, 1);
    layout->addLayout(retest);
    return plan;
}

void StudyStatsWindow::loadRecord()
{
    DataModule &dm = data_;
    shown_ = recordStamp(dm);
    const QDateTime now = QDateTime::currentDateTime();
    const QVector<DayCount> days = answersPerDay(dm, now.date(), kDays);
    const QVector<ChapterAccuracy> chapters = chapterAccuracy(dm);
    chapterTotal_ = int(chapters.size());
    chapters_ = chapters.mid(0, kChapterBars);
    retest_ = retestQuestions(dm);
    showDays(days, !shown_.answers.startsWith(QLatin1String("0 ")));
    showChapters();
    showExams(examResults(dm));
    showPlan(studyPlan(dm, now));
}

bool StudyStatsWindow::event(QEvent *e)
{
    // Back from a practice window: the record may have grown.
    if (e->type() == QEvent::WindowActivate && !shown_.answers.isEmpty())
        guard([this] {
            if (recordStamp(data_) != shown_)
                loadRecord();
        });
    return QWidget::event(e);
}

void StudyStatsWindow::showDays(const QVector<DayCount> &days, bool anyAnswers)
{
    const bool recent = std::any_of(days.cbegin(), days.cend(), [](const DayCount &d) { return d.right + d.wrong; });
    if (!recent) {
        showEmpty(dayCard, dayEmpty,
                  anyAnswers ? QStringLiteral("最近30天没有练习记录") : QStringLiteral("还没有练习记录"),
                  QStringLiteral("在“考试题库”中打开一个章节答题，这里会按天显示答对和答错的题数。"));
        return;
    }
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
    for (int i = (days.size() - 1) % 5; i < days.size(); i += 5)
        x->append(days.at(i).day.toString(QStringLiteral("M月d日")), i);
    x->setRange(-0.5, days.size() - 0.5);
    x->setGridLineVisible(false);
    styleAxis(x);
    auto *y = new QValueAxis;
    y->setRange(0, std::max(5, most + most / 10 + 1));
    y->setLabelFormat(QStringLiteral("%d"));
    y->applyNiceNumbers();
    y->setTitleText(QStringLiteral("题数"));
    styleAxis(y);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
    QChart *old = dayChart->chart();
    dayChart->setChart(chart);
    delete old;
    dayCard->setCurrentWidget(dayChart);
}

void StudyStatsWindow::showChapters()
{
    if (chapters_.isEmpty()) {
        showEmpty(chapterCard, chapterEmpty, QStringLiteral("还没有答满%1题的章节").arg(kMinChapterAnswers),
                  QStringLiteral("每个章节答满%1题后，这里按正确率从低到高列出，点击即可练习该章节。")
                      .arg(kMinChapterAnswers));
        return;
    }
    auto *set = new QBarSet(QStringLiteral("正确率"));
    set->setColor(kDeep);
    set->setBorderColor(kDeep);
    for (qsizetype i = chapters_.size() - 1; i >= 0; --i)
        *set << chapters_.at(i).percent();
    // Bars are drawn the strongest first.
    const auto chapterAt = [this](int bar) { return int(chapters_.size()) - 1 - bar; };
    connect(set, &QBarSet::clicked, this, guarded([this, chapterAt](int bar) { chapterBarClick(chapterAt(bar)); }));
    connect(set, &QBarSet::hovered, this, [this, chapterAt](bool over, int bar) {
        chapterChart->viewport()->setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
        const ChapterAccuracy &c = chapters_.at(chapterAt(bar));
        if (over)
            QToolTip::showText(QCursor::pos(),
                               QStringLiteral("%1 · %2\n答题 %3 次，答对 %4 次，正确率 %5%\n点击练习该章节")
                                   .arg(c.book, c.title)
                                   .arg(c.answers)
                                   .arg(c.right)
                                   .arg(c.percent()));
        else
            QToolTip::hideText();
    });
    auto *series = new QHorizontalBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    series->setLabelsFormat(QStringLiteral("@value%"));
    series->setLabelsPosition(QAbstractBarSeries::LabelsInsideEnd);
    set->setLabelColor(Qt::white);
    set->setLabelFont(tahoma(12, true));
    // Bars keep about the same thickness however few chapters there are.
    series->setBarWidth(0.6 * std::min<qsizetype>(chapters_.size(), 6) / 6);
    QChart *chart = newChart();
    chart->legend()->hide();
    if (chapterTotal_ > chapters_.size()) {
        chart->setTitle(QStringLiteral("共 %1 个章节答满%2题，这里是最弱的 %3 个")
                            .arg(chapterTotal_)
                            .arg(kMinChapterAnswers)
                            .arg(chapters_.size()));
        chart->setTitleFont(tahoma(12));
        chart->setTitleBrush(kGrey);
    }
    chart->addSeries(series);
    auto *y = new QBarCategoryAxis;
    y->append(chapterLabels(chapters_));
    y->setGridLineVisible(false);
    styleAxis(y);
    y->setLabelsFont(tahoma(12));
    y->setLabelsColor(kInk);
    QValueAxis *x = percentAxis();
    chart->addAxis(y, Qt::AlignLeft);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(y);
    series->attachAxis(x);
    QChart *old = chapterChart->chart();
    chapterChart->setChart(chart);
    delete old;
    // Every chapter keeps a readable row; more of them scroll.
    chapterChart->setMinimumHeight(70 + kChapterRowHeight * int(chapters_.size()));
    chapterCard->setCurrentIndex(0);
}

void StudyStatsWindow::showExams(const QVector<ExamResult> &exams)
{
    if (exams.isEmpty()) {
        showEmpty(examCard, examEmpty, QStringLiteral("还没有模拟考试记录"),
                  QStringLiteral("在工具栏点“模拟考试”，交卷后这里会画出每次考试的得分率。"));
        return;
    }
    QChart *chart = newChart();
    auto *x = new QDateTimeAxis;
    x->setFormat(QStringLiteral("M月d日"));
    x->setRange(exams.first().handedIn.addDays(-1), exams.last().handedIn.addDays(1));
    x->setTickCount(5);
    styleAxis(x);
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
                line->append(double(e.handedIn.toMSecsSinceEpoch()), e.percent());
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
    pass->append(double(x->min().toMSecsSinceEpoch()), 60);
    pass->append(double(x->max().toMSecsSinceEpoch()), 60);
    pass->setPen(QPen(kWrong, 1.5, Qt::DashLine));
    chart->addSeries(pass);
    pass->attachAxis(x);
    pass->attachAxis(y);
    QChart *old = examChart->chart();
    examChart->setChart(chart);
    delete old;
    examCard->setCurrentWidget(examChart);
}

void StudyStatsWindow::showPlan(const StudyPlan &plan)
{
    const QString day = plan.examDay.toString(QStringLiteral("yyyy年M月d日"));
    openTile->setText(tileText(QString::number(plan.unanswered), QStringLiteral("还没做过（题）")));
    switch (plan.state) {
    case StudyPlan::NoExamDate:
        daysTile->setText(tileText(QStringLiteral("未设置"), QStringLiteral("考试日期")));
        perDayTile->setText(tileText(QStringLiteral("—"), QStringLiteral("每天需做（题）")));
        planText->setText(QStringLiteral("还没有设置考试日期：请在首页点“在这里设置[考试]天数”选好日期，"
                                         "这里就会算出每天需要做多少题。"));
        break;
    case StudyPlan::ExamPassed:
        daysTile->setText(tileText(QStringLiteral("已过"), QStringLiteral("考试日期")));
        perDayTile->setText(tileText(QStringLiteral("—"), QStringLiteral("每天需做（题）")));
        planText->setText(
            QStringLiteral("考试日期 %1 已经过去：如果要参加下一次考试，请在首页重新设置考试日期。").arg(day));
        break;
    case StudyPlan::ExamToday:
        daysTile->setText(tileText(QStringLiteral("今天"), QStringLiteral("考试")));
        perDayTile->setText(tileText(QStringLiteral("—"), QStringLiteral("每天需做（题）")));
        planText->setText(QStringLiteral("今天（%1）就是考试日，祝考试顺利！").arg(day));
        break;
    case StudyPlan::Ahead:
        daysTile->setText(tileText(QString::number(plan.countdown), QStringLiteral("距离考试（天）")));
        perDayTile->setText(tileText(QString::number(plan.perDay), QStringLiteral("每天需做（题）")));
        planText->setText(plan.unanswered > 0
                              ? QStringLiteral("考试日期 %1。从今天到考试前一天共 %2 天，每天做 %3 题，"
                                               "考试前就能把题库中没做过的题做完。")
                                    .arg(day)
                                    .arg(plan.studyDays)
                                    .arg(plan.perDay)
                              : QStringLiteral("考试日期 %1。题库中的题都已做过，可以多练错题和模拟考试。").arg(day));
        break;
    }
    Btn_Retest->setEnabled(!retest_.isEmpty());
    retestText->setText(retest_.isEmpty()
                            ? QStringLiteral("没有待重练的错题。答错的题会留在这里，直到在两个不同的日子都答对。")
                            : QStringLiteral("待重练的错题 <b>%1</b> 题，最早答错的在前；"
                                             "在两个不同的日子都答对后移出。")
                                  .arg(retest_.size()));
}

void StudyStatsWindow::Btn_RetestClick()
{
    if (!retest_.isEmpty())
        emit retestChosen(retest_);
}

void StudyStatsWindow::chapterBarClick(int index)
{
    if (index >= 0 && index < chapters_.size())
        emit chapterChosen(chapters_.at(index).treeId);
}

}  // namespace lc
