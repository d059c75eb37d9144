#include "practice/PracticeWindow.h"
#include "browser/LoadPage.h"
#include "browser/WebBrowser.h"
#include "practice/PageCommand.h"
#include "questions/QuestionCommands.h"
#include "render/PracticePage.h"
#include "shell/ErrorGuard.h"
#include "shell/ExternalLink.h"
#include "shell/Frame.h"
#include "shell/GridKeys.h"
#include "shell/KeyHelp.h"
#include "shell/NavigationButtons.h"
#include "shell/PictureButton.h"
#include "shell/TitleBar.h"
#include "store/DataModule.h"
#include "study/EarlierAnswers.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace lc {

namespace {

constexpr int kWidth = 1050, kHeight = 712;
constexpr int kButtonsAtTheLatestMs = 3000;
constexpr int kPanelColumns = 6;  // as navigationButtons() lays them out
// The legend row of the earlier answers' colours, above the buttons.
constexpr int kEarlierLegend = 22;

QLabel *label(QWidget *parent, const QString &text, const QPoint &at, const QString &style, int pixels = 12)
{
    auto *l = new QLabel(text, parent);
    l->setFont(tahoma(pixels, true));
    l->setStyleSheet(style);
    l->move(at);
    l->adjustSize();
    return l;
}

}  // namespace

PracticeWindow::PracticeWindow(DataModule &data, const ChapterRow &chapter, const QString &statusText,
                               const QVector<QuestionRef> &questions, const QStringList &notes)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Window), chapter_(chapter), questions_(questions), notes_(notes),
      data_(data)
{
    setObjectName(QStringLiteral("PracticeWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(chapter_.title);
    fixFrameSize(this, {kWidth, kHeight});

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildTitleBar());
    auto *middle = new QWidget(this);
    auto *row = new QHBoxLayout(middle);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    questionPage_ = new WebBrowser(middle);
    questionPage_->setObjectName(QStringLiteral("questionPage"));
    connect(questionPage_, &WebBrowser::beforeNavigate, this,
            [this](const QUrl &url, bool *cancel) { guard([&] { handlePageCommand(url, cancel); }); });
    row->addWidget(questionPage_, 1);
    row->addWidget(buildNavigationArea(middle));
    layout->addWidget(middle, 1);
    QLabel *statusPanels[4];
    layout->addWidget(statusBar(this, statusPanels));
    questionCountLabel_ = statusPanels[0];
    questionCountLabel_->setObjectName(QStringLiteral("questionCountLabel"));
    questionCountLabel_->setText(statusText);
    closeOnEscape(this);
    showKeysOnF1(this);
    runOnFirstShow(this, [this] {
        loadQuestions();
        questionPage_->setFocus();  // the page's keys work at once
    });
}

QWidget *PracticeWindow::buildTitleBar()
{
    titleBar_ = new TitleBar(this, QStringLiteral("ProblemTitle.jpg"), kWidth, {966, 994, 1023}, 4);
    titleLabel_ = label(titleBar_, chapter_.title, {20, 8}, QStringLiteral("color: white;"), 13);
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    titleLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(titleBar_->minimizeButton(), &PictureButton::clicked, this, guarded([] { minimizeApplication(); }));
    connect(titleBar_->maximizeButton(), &PictureButton::clicked, this, guarded([this] { toggleMaximized(); }));
    connect(titleBar_->closeButton(), &PictureButton::clicked, this, guarded([this] { close(); }));
    return titleBar_;
}

// The side panel: the counters, the legend of the button colours and the
// navigation buttons, which scroll when they outgrow the window.
QScrollArea *PracticeWindow::buildNavigationArea(QWidget *parent)
{
    auto *area = navigationArea_ = new QScrollArea(parent);
    area->setObjectName(QStringLiteral("navigationArea"));
    area->setFocusPolicy(Qt::NoFocus);  // the buttons take the focus, one tab stop among them
    area->setFixedWidth(220);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    auto *side = new QWidget;
    stretchedBackground(side, QStringLiteral("sidePanel"), QStringLiteral("ProblemSide.jpg"));
    answeredLabel_ = label(side, QStringLiteral("已完成： 0 题"), {22, 14}, QStringLiteral("color: green;"));
    answeredLabel_->setObjectName(QStringLiteral("answeredLabel"));
    unansweredLabel_ = label(side, QStringLiteral("未完成： 0 题"), {22, 33}, QStringLiteral("color: red;"));
    unansweredLabel_->setObjectName(QStringLiteral("unansweredLabel"));
    totalLabel_ = label(side, QStringLiteral("共    计： 0 题"), {22, 52}, QStringLiteral("color: black;"));
    totalLabel_->setObjectName(QStringLiteral("totalLabel"));
    faceSwatch(side, ButtonFace::Green, {8, 76});
    label(side, QStringLiteral("正确"), {39, 78}, {});
    faceSwatch(side, ButtonFace::Red, {72, 76});
    label(side, QStringLiteral("错误"), {103, 78}, {});
    faceSwatch(side, ButtonFace::Plain, {136, 76});
    label(side, QStringLiteral("未答"), {167, 78}, {});
    faceSwatch(side, ButtonFace::EarlierRight, {8, 98});
    label(side, QStringLiteral("以前答对"), {39, 100}, {});
    faceSwatch(side, ButtonFace::EarlierWrong, {104, 98});
    label(side, QStringLiteral("以前答错"), {135, 100}, {});
    side->setMinimumSize(220, 100 + kEarlierLegend);
    navigationPanel_ = new QWidget(side);
    navigationPanel_->move(0, kEarlierLegend);
    navigationPanel_->setObjectName(QStringLiteral("navigationPanel"));
    colourNavigationButtons(navigationPanel_);
    panelKeys_ = new GridKeys(
        kPanelColumns, [this](int n) -> QAbstractButton * { return navigationButton(n + 1); }, this);
    area->setWidget(side);
    return area;
}

// Starts loading the page, sets the counters and lays out the navigation
// panel. Its buttons follow in batches once the page is shown: built
// earlier, they would hold up the page's delivery and layout, which share
// this thread and the machine's cores.
void PracticeWindow::loadQuestions()
{
    if (!questions_.isEmpty())
        loadLongPage(questionPage_, questionListFragment(data_, questions_));
    else if (chapter_.kind)
        loadLongPage(questionPage_, practiceFragment(data_, *chapter_.kind, QString::number(chapter_.treeId)));
    totalLabel_->setText(QStringLiteral("共    计：%1题").arg(chapter_.problemCount));
    unansweredLabel_->setText(QStringLiteral("未完成：%1题").arg(chapter_.problemCount));
    for (QLabel *l : {answeredLabel_, unansweredLabel_, totalLabel_})
        l->setFixedWidth(131);
    earlier_ = earlierVerdicts(data_, chapter_, questions_);
    layOutNavigationPanel();
    if (questions_.isEmpty() && !chapter_.kind) {
        startNavigationButtons();
        return;
    }
    connect(questionPage_, &WebBrowser::documentComplete, this, guarded([this] { startNavigationButtons(); }),
            Qt::SingleShotConnection);
    // A page that fails to load does not keep the panel empty.
    QTimer::singleShot(kButtonsAtTheLatestMs, this, guarded([this] { startNavigationButtons(); }));
}

void PracticeWindow::startNavigationButtons()
{
    if (std::exchange(navigationStarted_, true))
        return;
    // Scrolled or enlarged, the panel shows places whose buttons may be missing.
    QScrollBar *bar = navigationArea_->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, guarded([this] { buildNavigationBatch(); }));
    connect(bar, &QScrollBar::rangeChanged, this, guarded([this] { buildNavigationBatch(); }));
    buildNavigationBatch();
}

// Sizes the panel for every button, so that its scroll range is right from
// the start.
void PracticeWindow::layOutNavigationPanel()
{
    navigationPlaces_ = navigationButtons(int(chapter_.problemCount));
    const int bottom = navigationPlaces_.isEmpty() ? 100 : navigationPlaces_.last().bottom() + 10;
    navigationPanel_->resize(220, bottom);
    navigationPanel_->parentWidget()->setMinimumHeight(kEarlierLegend + bottom);
}

// Builds the buttons down to a screen below the panel's visible part. A
// button costs some 10 kB, so those of a large chapter follow as the panel
// scrolls (or as one is asked for) rather than all at once.
void PracticeWindow::buildNavigationBatch()
{
    const int wanted = navigationButtonsInReach();
    if (navigation_.size() >= wanted)
        return;
    // About 10 ms of work: clicks and the page are served in between.
    constexpr int kBatch = 60;
    buildNavigationButtonsUpTo(std::min(int(navigation_.size()) + kBatch, wanted));
    if (navigation_.size() < wanted)
        QTimer::singleShot(0, this, guarded([this] { buildNavigationBatch(); }));
}

// The number of buttons whose places start above the bottom of the panel's
// visible part plus one more view's height.
int PracticeWindow::navigationButtonsInReach() const
{
    const int viewHeight = navigationArea_->viewport()->height();
    const int reach = navigationArea_->verticalScrollBar()->value() + 2 * viewHeight - navigationPanel_->y();
    return int(std::upper_bound(navigationPlaces_.cbegin(), navigationPlaces_.cend(), reach,
                                [](int y, const QRect &place) { return y < place.top(); })
               - navigationPlaces_.cbegin());
}

void PracticeWindow::buildNavigationButtonsUpTo(int n)
{
    for (int i = int(navigation_.size()); i < std::min(n, int(navigationPlaces_.size())); ++i) {
        auto *b = new QPushButton(QString::number(i + 1), navigationPanel_);
        b->setObjectName(QStringLiteral("navigationButton%1").arg(i + 1));
        b->setGeometry(navigationPlaces_.at(i));
        const auto earlier = earlier_.constFind(i + 1);
        setFace(b, earlier == earlier_.cend() ? ButtonFace::Plain
                   : *earlier                 ? ButtonFace::EarlierRight
                                              : ButtonFace::EarlierWrong);
        b->setCursor(Qt::PointingHandCursor);
        if (i < notes_.size())
            b->setToolTip(notes_.at(i));
        connect(b, &QPushButton::clicked, this, guarded([this, i] { goToQuestion(i + 1); }));
        panelKeys_->add(b, i);
        b->show();
        navigation_ << b;
    }
}

QPushButton *PracticeWindow::navigationButton(int n)
{
    buildNavigationButtonsUpTo(n);
    return navigation_.value(n - 1);
}

void PracticeWindow::handlePageCommand(const QUrl &url, bool *cancel)
{
    // The page is the program's own: no link may take it away, so every
    // address it asks for is cancelled, whether or not it is a command.
    *cancel = true;
    const PageCommand command = parsePageCommand(url);
    if (command.word == PageCommand::NotACommand) {
        // A link in a question's text: the desktop's web browser shows it.
        openExternally(url);
        return;
    }
    if (command.word == PageCommand::Ignored || !onPage(command.levelId))
        return;
    switch (command.word) {
    case PageCommand::Answer:
        recordAnswer(command.number, command.levelId);
        markCurrent(command.number);
        break;
    case PageCommand::Current: markCurrent(command.number); break;
    case PageCommand::Collect: collectOrUncollect(data_, questionPage_, questionOf(command.levelId)); break;
    case PageCommand::Feedback: openFeedback(data_, questionOf(command.levelId), this); break;
    case PageCommand::Note: openNotes(data_, questionPage_, questionOf(command.levelId)); break;
    default: break;
    }
}

// Colours the question's button by the page's verdict, records the answer
// and recounts.
void PracticeWindow::recordAnswer(int number, qint64 levelId)
{
    const QString verdict =
        questionPage_->elementAttributeSync(QStringLiteral("result_%1").arg(levelId), QStringLiteral("value"));
    const bool right = verdict == QLatin1String("right");
    if (right || verdict == QLatin1String("error")) {
        if (QPushButton *button = navigationButton(number))
            setFace(button, right ? ButtonFace::Green : ButtonFace::Red);
        record_.answered(data_, questionOf(levelId), right);
    }
    const int open = unansweredCount();
    answeredLabel_->setText(QStringLiteral("已完成：%1题").arg(chapter_.problemCount - open));
    unansweredLabel_->setText(QStringLiteral("未完成：%1题").arg(open));
}

int PracticeWindow::unansweredCount() const
{
    // A button not yet built belongs to a question not yet answered.
    const auto answered = std::count_if(navigation_.cbegin(), navigation_.cend(), [](const QPushButton *button) {
        return faceOf(button) == ButtonFace::Green || faceOf(button) == ButtonFace::Red;
    });
    return int(navigationPlaces_.size() - answered);
}

// Whether a command's question is one of this window's page: one of its
// list, or a row of its chapter; a chapter without a kind has no page.
bool PracticeWindow::onPage(qint64 levelId) const
{
    if (!questions_.isEmpty())
        return listed(levelId) != questions_.cend();
    return chapter_.kind && onPracticePage(data_, *chapter_.kind, chapter_.treeId, levelId);
}

QVector<QuestionRef>::const_iterator PracticeWindow::listed(qint64 levelId) const
{
    return std::find_if(questions_.cbegin(), questions_.cend(),
                        [levelId](const QuestionRef &q) { return q.levelId == levelId; });
}

// A question of this window's page, with the kind and chapter it is
// practised under.
QuestionRef PracticeWindow::questionOf(qint64 levelId) const
{
    if (const auto q = listed(levelId); q != questions_.cend())
        return *q;
    return {levelId, chapter_.kind.value(), chapter_.treeId};
}

// Scrolls the page to the question with that number, once the part of the
// page that holds it has been added.
void PracticeWindow::goToQuestion(int number)
{
    questionPage_->addPartsUntil([number](const QString &part) { return holdsQuestion(part, number); });
    questionPage_->runScript(
        QStringLiteral("function showpoint(){document.location.href = '#point_%1';}showpoint();").arg(number));
    markCurrent(number);
}

// Frames the button of question `number` as the current one, in view, and
// makes it the panel's tab stop.
void PracticeWindow::markCurrent(int number)
{
    QPushButton *button = navigationButton(number);
    if (!button)
        return;
    if (QPushButton *old = navigation_.value(currentNumber_ - 1))
        setCurrentMark(old, false);
    setCurrentMark(button, true);
    currentNumber_ = number;
    panelKeys_->setTabStop(number - 1);
    navigationArea_->ensureWidgetVisible(button);
}

void PracticeWindow::toggleMaximized()
{
    const bool maximize = !isMaximized();
    setFrameMaximized(this, maximize);
    showPicture(maximize ? QStringLiteral("max2.png") : QStringLiteral("Max1.png"), titleBar_->maximizeButton());
}

}  // namespace lc
