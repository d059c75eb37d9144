/*
 * A frameless top-level window with four cards: answers per day, chapter accuracy, exam scores,
 * and the study plan with its review and re-test actions. The constructor only builds widgets.
 * loadRecord runs on first show: it fills the member caches (chapters_, retest_, retestSources_,
 * reviews_, examMistakes_) and then calls the show functions. Each show function either puts a new
 * chart into its card's stack or switches to the empty words. event() reloads whenever the window
 * is activated and recordStamp differs from shown_. Buttons and chapter bars emit signals carrying
 * the cached lists, so those lists must be loaded before any click.
 */
#include "study/StudyStatsWindow.h"
#include "printout/Printout.h"
#include "printout/PrintoutOutput.h"
#include "shell/ErrorGuard.h"
#include "shell/Frame.h"
#include "shell/KeyHelp.h"
#include "shell/PictureButton.h"
#include "shell/PrintFlow.h"
#include "shell/TitleBar.h"
#include "store/DataModule.h"
#include "study/Reviews.h"
#include "study/StudyCharts.h"
#include <QDate>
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
#include <QtCharts/QBarSet>
#include <QtCharts/QChartView>

namespace lc {

namespace {

// The window's starting size; the title bar is built to kWidth as well.
constexpr int kWidth = 1000, kHeight = 690;
constexpr int kDays = 30;
// Pixels per chapter bar, used to set the minimum height of the chapter chart.
constexpr int kChapterRowHeight = 30;
// The weakest chapters shown; a long list of strong ones helps no one.
constexpr int kChapterBars = 30;

// Sets the object name and hands back the same pointer, so construction can be wrapped inline.
template <class W>
W *named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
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

// The words sit at index 1 of the card's stack; showing them hides the chart.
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

// A tile of the plan card, for tileText().
QLabel *planTile()
{
    auto *l = new QLabel;
    l->setAlignment(Qt::AlignCenter);
    l->setTextFormat(Qt::RichText);
    l->setFont(tahoma(13));
    l->setMinimumHeight(76);
    l->setStyleSheet(
        QStringLiteral("color: #4A5663; background: #F4F9FE; border: 1px solid #D3E4F4; border-radius: 6px;"));
    return l;
}

// The text of a plan tile: a large figure over its caption.
QString tileText(const QString &figure, const QString &caption)
{
    return QStringLiteral("<div style=\"font-size:26px; font-weight:bold; color:#0F5FA8\">%1</div>"
                          "<div style=\"font-size:13px\">%2</div>")
        .arg(figure, caption);
}

// A white card with a title over `content`.
QWidget *card(const QString &title, QWidget *content)
{
    // The id selector confines the border to this frame. The second rule paints a card's stack and
    // scroll content white.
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

// A chart card: the chart (or what holds it) first, then its words.
QStackedWidget *chartCard(QWidget *chart, QLabel *words)
{
    // The order matters: index 0 is the chart, which showChart selects, and index 1 is the words.
    auto *stack = new QStackedWidget;
    stack->addWidget(chart);
    stack->addWidget(words);
    return stack;
}

// A scroll area for a chart taller than its card.
QScrollArea *chartScroll(QChartView *chart)
{
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // The view follows the area's width; the minimum height set in showChapters is what makes it
    // scroll vertically.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(chart);
    scroll->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { width: 8px; background: white; border: none; }"
                       "QScrollBar::handle:vertical { background: #C5D9EC; border-radius: 4px; min-height: 30px; }"
                       "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }"
                       "QScrollBar::add-page, QScrollBar::sub-page { background: none; }"));
    return scroll;
}

}  // namespace

// WA_DeleteOnClose destroys the window when it is closed.
StudyStatsWindow::StudyStatsWindow(DataModule &data, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), data_(data)
{
    setObjectName(QStringLiteral("StudyStatsWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("学习统计"));
    resize(kWidth, kHeight);
    // Centred on the primary screen only when one is reported.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    setStyleSheet(QStringLiteral("StudyStatsWindow { background: #EEF5FC; }"));
    // A plain QWidget subclass needs this attribute to paint the background rule of its style
    // sheet.
    setAttribute(Qt::WA_StyledBackground);
    closeOnEscape(this);
    showKeysOnF1(this);

    // The layout must exist before buildTitleBar, which adds the bar through layout().
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildTitleBar();
    buildChartCards();

    auto *body = new QWidget(this);
    auto *grid = new QGridLayout(body);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setSpacing(12);
    grid->addWidget(card(QStringLiteral("近30天每天答题数"), dayCard_), 0, 0);
    grid->addWidget(card(QStringLiteral("各章节正确率（答满5题的章节，最弱的在上；点击条形练习该章节）"), chapterCard_),
                    0, 1);
    grid->addWidget(card(QStringLiteral("模拟考试得分率"), examCard_), 1, 0);
    grid->addWidget(card(QStringLiteral("学习计划"), buildPlanCard()), 1, 1);
    layout->addWidget(body, 1);
    // The record is read when the window is first shown, not while it is being built.
    runOnFirstShow(this, [this] { loadRecord(); });
}

void StudyStatsWindow::buildTitleBar()
{
    auto *bar = new TitleBar(this, QStringLiteral("ProblemTitle.jpg"), kWidth, {916, 944, 973}, 4);
    auto *title = new QLabel(QStringLiteral("学习统计"), bar);
    title->setFont(tahoma(13, true));
    title->setStyleSheet(QStringLiteral("color: white;"));
    title->move(20, 8);
    // The label lets mouse events through to the bar beneath it.
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(bar->minimizeButton(), &PictureButton::clicked, this, guarded([] { minimizeApplication(); }));
    connect(bar->maximizeButton(), &PictureButton::clicked, this,
            guarded([this] { isMaximized() ? showNormal() : showMaximized(); }));
    connect(bar->closeButton(), &PictureButton::clicked, this, guarded([this] { close(); }));
    // The cast holds because the constructor has just set a QVBoxLayout.
    static_cast<QVBoxLayout *>(layout())->addWidget(bar);
}

// Must run before the grid is filled, because the grid wraps dayCard_, chapterCard_ and examCard_.
// Only the chapter chart sits in a scroll area.
void StudyStatsWindow::buildChartCards()
{
    dayChart_ = named(chartView(), "dayChart");
    chapterChart_ = named(chartView(), "chapterChart");
    examChart_ = named(chartView(), "examChart");
    dayEmptyLabel_ = named(emptyWords(), "dayEmptyLabel");
    chapterEmptyLabel_ = named(emptyWords(), "chapterEmptyLabel");
    examEmptyLabel_ = named(emptyWords(), "examEmptyLabel");
    dayCard_ = named(chartCard(dayChart_, dayEmptyLabel_), "dayCard");
    chapterCard_ = named(chartCard(chartScroll(chapterChart_), chapterEmptyLabel_), "chapterCard");
    examCard_ = named(chartCard(examChart_, examEmptyLabel_), "examCard");
}

// From top to bottom: three tiles, the plan and forecast words, a stretch, a rule, the review row,
// and the re-test row with its PDF and print buttons stacked in a column.
QWidget *StudyStatsWindow::buildPlanCard()
{
    auto *plan = new QWidget;
    auto *layout = new QVBoxLayout(plan);
    layout->setContentsMargins(0, 6, 0, 0);
    layout->setSpacing(8);
    auto *tiles = new QHBoxLayout;
    tiles->setSpacing(10);
    daysLeftTile_ = named(planTile(), "daysLeftTile");
    unansweredTile_ = named(planTile(), "unansweredTile");
    perDayTile_ = named(planTile(), "perDayTile");
    for (QLabel *tile : {daysLeftTile_, unansweredTile_, perDayTile_})
        tiles->addWidget(tile);
    layout->addLayout(tiles);
    planLabel_ = named(wordsLabel(13, QStringLiteral("#2B3A4A")), "planLabel");
    layout->addWidget(planLabel_);
    forecastLabel_ = named(wordsLabel(13, QStringLiteral("#4A5663")), "forecastLabel");
    layout->addWidget(forecastLabel_);
    layout->addStretch(1);
    auto *line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: #D3E4F4; border: none;"));
    layout->addWidget(line);
    layout->addLayout(actionRow(reviewButton_, reviewLabel_, QStringLiteral("今日复习"), "review"));
    QHBoxLayout *retestRow = actionRow(retestButton_, retestLabel_, QStringLiteral("错题重练"), "retest");
    retestPdfButton_ = new QPushButton(QStringLiteral("导出PDF"));
    retestPdfButton_->setObjectName(QStringLiteral("retestPdfButton"));
    retestPrintButton_ = new QPushButton(QStringLiteral("打印"));
    retestPrintButton_->setObjectName(QStringLiteral("retestPrintButton"));
    auto *printouts = new QVBoxLayout;  // one above the other, to leave the words their width
    printouts->setSpacing(4);
    for (QPushButton *b : {retestPdfButton_, retestPrintButton_}) {
        b->setFixedWidth(76);
        printouts->addWidget(b);
    }
    retestRow->addLayout(printouts);
    layout->addLayout(retestRow);
    connect(retestPdfButton_, &QPushButton::clicked, this, guarded([this] { exportRetest(); }));
    connect(retestPrintButton_, &QPushButton::clicked, this, guarded([this] { printRetest(); }));
    connect(reviewButton_, &QPushButton::clicked, this, guarded([this] { chooseReview(); }));
    connect(retestButton_, &QPushButton::clicked, this, guarded([this] { chooseRetest(); }));
    return plan;
}

// button and words are references to members, so the call sets them. The object names derive from
// name: "review" gives reviewButton and reviewLabel.
QHBoxLayout *StudyStatsWindow::actionRow(QPushButton *&button, QLabel *&words, const QString &caption, const char *name)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(14);
    button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name) + QStringLiteral("Button"));
    button->setAccessibleName(caption);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(tahoma(15, true));
    button->setFixedSize(150, 38);
    button->setStyleSheet(QStringLiteral(
        "QPushButton { color: white; background: #21AFF3; border: 1px solid #0F99DB; border-radius: 4px; }"
        "QPushButton:hover { background: #4EBFF5; }"
        "QPushButton:disabled { color: #F4F9FE; background: #A9C6DE; border-color: #A9C6DE; }"));
    row->addWidget(button, 0, Qt::AlignVCenter);
    words = wordsLabel(13, QStringLiteral("#4A5663"));
    words->setObjectName(QLatin1String(name) + QStringLiteral("Label"));
    row->addWidget(words, 1);
    return row;
}

void StudyStatsWindow::loadRecord()
{
    DataModule &dm = data_;
    // The stamp is taken before reading, so a change made during the read still differs at the
    // next activation and triggers a reload.
    shown_ = recordStamp(dm);
    const QDateTime now = QDateTime::currentDateTime();
    const QVector<DayCount> days = answersPerDay(dm, now.date(), kDays);
    const QVector<ChapterAccuracy> chapters = chapterAccuracy(dm);
    // The full count goes to the chart title, while at most kChapterBars chapters are kept for
    // bars and clicks.
    chapterTotal_ = int(chapters.size());
    chapters_ = chapters.mid(0, kChapterBars);
    // The memories are read once and shared by retestQuestions, dueReviews and addAnswers.
    const QVector<QuestionMemory> memories = questionMemories(dm);
    const QVector<RetestQuestion> retest = retestQuestions(dm, memories);
    retest_ = questionsOf(retest);
    retestSources_ = sourcesOf(retest);
    // The number of re-test questions whose last mistake came from an exam; showLists splits the
    // total with it.
    examMistakes_ = int(
        std::count_if(retest.cbegin(), retest.cend(), [](const RetestQuestion &r) { return r.examLevel.has_value(); }));
    reviews_ = dueReviews(memories, now.date());
    // A stamp starting with "0 " means study_answer is empty, which tells "none in 30 days" apart
    // from "none at all".
    showDays(days, !shown_.answers.startsWith(QLatin1String("0 ")));
    showChapters();
    showExams(examResults(dm));
    const StudyPlan plan = studyPlan(dm, now);
    showPlan(plan);
    showLists();
    const TitleLevel level = forecastLevel(dm);
    BankPaper paper = bankPaper(dm, level);
    // addAnswers gets the exam day when the plan is Ahead, and today otherwise.
    addAnswers(paper.chapters, memories, plan.state == StudyPlan::Ahead ? plan.examDay : now.date());
    showForecast(forecastScore(paper.parts, paper.chapters), level, plan);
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

void StudyStatsWindow::showChart(QStackedWidget *card, QChartView *view, QChart *chart)
{
    // The old chart is deleted only after the view holds the new one.
    QChart *old = view->chart();
    view->setChart(chart);
    delete old;
    card->setCurrentIndex(0);
}

void StudyStatsWindow::showDays(const QVector<DayCount> &days, bool anyAnswers)
{
    // A day counts when it has any answer, right or wrong.
    const bool recent = std::any_of(days.cbegin(), days.cend(), [](const DayCount &d) { return d.right + d.wrong; });
    if (recent)
        showChart(dayCard_, dayChart_, answersPerDayChart(days));
    else
        showEmpty(dayCard_, dayEmptyLabel_,
                  anyAnswers ? QStringLiteral("最近30天没有练习记录") : QStringLiteral("还没有练习记录"),
                  QStringLiteral("在“考试题库”中打开一个章节答题，这里会按天显示答对和答错的题数。"));
}

void StudyStatsWindow::showChapters()
{
    if (chapters_.isEmpty()) {
        showEmpty(chapterCard_, chapterEmptyLabel_, QStringLiteral("还没有答满%1题的章节").arg(kMinChapterAnswers),
                  QStringLiteral("每个章节答满%1题后，这里按正确率从低到高列出，点击即可练习该章节。")
                      .arg(kMinChapterAnswers));
        return;
    }
    // The new chart brings a new bar set, so the signals are connected afresh on every load.
    const ChapterChart chart = chapterAccuracyChart(chapters_, chapterTotal_);
    // Bars are drawn the strongest first.
    const auto chapterAt = [this](int bar) { return int(chapters_.size()) - 1 - bar; };
    connect(chart.bars, &QBarSet::clicked, this,
            guarded([this, chapterAt](int bar) { chooseChapter(chapterAt(bar)); }));
    connect(chart.bars, &QBarSet::hovered, this, [this, chapterAt](bool over, int bar) {
        // The cursor is set on the viewport, the widget that actually shows it.
        chapterChart_->viewport()->setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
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
    showChart(chapterCard_, chapterChart_, chart.chart);
    // Every chapter keeps a readable row; more of them scroll.
    chapterChart_->setMinimumHeight(70 + kChapterRowHeight * int(chapters_.size()));
}

void StudyStatsWindow::showExams(const QVector<ExamResult> &exams)
{
    if (exams.isEmpty())
        showEmpty(examCard_, examEmptyLabel_, QStringLiteral("还没有模拟考试记录"),
                  QStringLiteral("在工具栏点“模拟考试”，交卷后这里会画出每次考试的得分率。"));
    else
        showChart(examCard_, examChart_, examScoresChart(exams));
}

void StudyStatsWindow::showPlan(const StudyPlan &plan)
{
    // Used only by the cases that have an exam date.
    const QString day = plan.examDay.toString(QStringLiteral("yyyy年M月d日"));
    unansweredTile_->setText(tileText(QString::number(plan.unanswered), QStringLiteral("还没做过（题）")));
    switch (plan.state) {
    case StudyPlan::NoExamDate:
        daysLeftTile_->setText(tileText(QStringLiteral("未设置"), QStringLiteral("考试日期")));
        perDayTile_->setText(tileText(QStringLiteral("—"), QStringLiteral("每天需做（题）")));
        planLabel_->setText(QStringLiteral("还没有设置考试日期：请在首页点“在这里设置[考试]天数”选好日期，"
                                           "这里就会算出每天需要做多少题。"));
        break;
    case StudyPlan::ExamPassed:
        daysLeftTile_->setText(tileText(QStringLiteral("已过"), QStringLiteral("考试日期")));
        perDayTile_->setText(tileText(QStringLiteral("—"), QStringLiteral("每天需做（题）")));
        planLabel_->setText(
            QStringLiteral("考试日期 %1 已经过去：如果要参加下一次考试，请在首页重新设置考试日期。").arg(day));
        break;
    case StudyPlan::ExamToday:
        daysLeftTile_->setText(tileText(QStringLiteral("今天"), QStringLiteral("考试")));
        perDayTile_->setText(tileText(QStringLiteral("—"), QStringLiteral("每天需做（题）")));
        planLabel_->setText(QStringLiteral("今天（%1）就是考试日，祝考试顺利！").arg(day));
        break;
    case StudyPlan::Ahead:
        daysLeftTile_->setText(tileText(QString::number(plan.countdown), QStringLiteral("距离考试（天）")));
        perDayTile_->setText(tileText(QString::number(plan.perDay), QStringLiteral("每天需做（题）")));
        // When nothing is left unanswered, a daily figure means little, so the words point to
        // mistakes and exams instead.
        planLabel_->setText(plan.unanswered > 0
                                ? QStringLiteral("考试日期 %1。从今天到考试前一天共 %2 天，每天做 %3 题，"
                                                 "考试前就能把题库中没做过的题做完。")
                                      .arg(day)
                                      .arg(plan.studyDays)
                                      .arg(plan.perDay)
                                : QStringLiteral("考试日期 %1。题库中的题都已做过，可以多练错题和模拟考试。").arg(day));
        break;
    }
}

void StudyStatsWindow::showForecast(const ScoreForecast &forecast, TitleLevel level, const StudyPlan &plan)
{
    // answersNeeded > 0 gives how many more answers are needed; 0 means the bank cannot make up a
    // paper.
    if (!forecast.ready) {
        forecastLabel_->setText(
            forecast.answersNeeded > 0
                ? QStringLiteral("<b>预计得分</b>：再做 %1 道新题后显示（按各章节的正确率估算考试得分）。")
                      .arg(forecast.answersNeeded)
                : QStringLiteral("<b>预计得分</b>：题库中没有可组成模拟试卷的试题。"));
        return;
    }
    const auto percent = [](double p) { return QString::number(qRound(p)); };
    // An Ahead plan forecasts for the exam day; any other state forecasts for today.
    const QString day = plan.state == StudyPlan::Ahead ? QStringLiteral("考试当天") : QStringLiteral("今天");
    forecastLabel_->setText(
        QStringLiteral("<span style=\"font-size:16px; font-weight:bold; color:#0F5FA8\">预计得分 %1%（%2%–%3%）</span>"
                       "<br>%4按%5试卷估算，有八成把握落在括号内。")
            .arg(percent(forecast.expected), percent(forecast.low), percent(forecast.high), day,
                 titleLevelName(level)));
}

void StudyStatsWindow::showLists()
{
    reviewButton_->setEnabled(!reviews_.isEmpty());
    reviewLabel_->setText(reviews_.isEmpty()
                              ? QStringLiteral("今天没有到期的复习题。做过的题会按记忆规律安排复习日期。")
                              : QStringLiteral("今天到期复习 <b>%1</b> 题，最该复习的在前；"
                                               "答题后重新安排下次复习。")
                                    .arg(reviews_.size()));
    // The PDF and print buttons depend on the same list as the re-test button.
    for (QPushButton *b : {retestButton_, retestPdfButton_, retestPrintButton_})
        b->setEnabled(!retest_.isEmpty());
    retestLabel_->setText(retest_.isEmpty()
                              ? QStringLiteral("没有待重练的错题。答错的题会留在这里，直到在两个不同的日子都答对。")
                              : QStringLiteral("待重练的错题 <b>%1</b> 题（练习 %2，模拟考试 %3），最早答错的在前；"
                                               "在两个不同的日子都答对后移出。")
                                    .arg(retest_.size())
                                    .arg(retest_.size() - examMistakes_)
                                    .arg(examMistakes_));
}

void StudyStatsWindow::chooseReview()
{
    // Checked here as well, so nothing is emitted with an empty list.
    if (!reviews_.isEmpty())
        emit reviewChosen(reviews_);
}

void StudyStatsWindow::exportRetest()
{
    // Export and print both build their printout from retest_, the list last loaded.
    const Printout printout = buildQuestionListPrintout(data_, QStringLiteral("错题重练"), retest_);
    // The file name carries today's date as yyyyMMdd.
    exportPdfWith(this, QStringLiteral("错题重练%1.pdf").arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))),
                  [&printout](const QString &file) { return writePrintoutPdf(printout, file); });
}

void StudyStatsWindow::printRetest()
{
    const Printout printout = buildQuestionListPrintout(data_, QStringLiteral("错题重练"), retest_);
    printWith(this, [&printout](QPrinter *printer) { return printPrintout(printout, printer); });
}

void StudyStatsWindow::chooseRetest()
{
    if (!retest_.isEmpty())
        emit retestChosen(retest_, retestSources_);
}

void StudyStatsWindow::chooseChapter(int index)
{
    // An index outside chapters_ emits nothing.
    if (index >= 0 && index < chapters_.size())
        emit chapterChosen(chapters_.at(index).treeId);
}

}  // namespace lc
