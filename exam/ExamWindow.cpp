/*
 * Builds the full-screen exam window and passes every candidate action to its ExamSession, then
 * shows what the session returns. The constructor lays out the widgets and starts the minute
 * timer; start() or resume() then goes through showPaper, which builds the navigation buttons from
 * the session's panel and loads the first page. Page moves come back as a PageMove for showMove.
 * Answers arrive when an option's link is cancelled in beforeNavigate and handled by
 * recordAnswerLink. Keys reach runKeyCommand through an application-wide event filter and
 * ExamKeys. Each minute ticks both the session and the clock; at zero, timeUp hands the paper in,
 * and the review colours follow once the score window closes.
 */
#include "exam/ExamWindow.h"
#include "browser/WebBrowser.h"
#include "exam/CalculatorWindow.h"
#include "exam/HallPieces.h"
#include "exam/ScoreWindow.h"
#include "shell/Dialogs.h"
#include "shell/ErrorGuard.h"
#include "shell/Frame.h"
#include "shell/KeyHelp.h"
#include "shell/ModalWindow.h"
#include "shell/NavigationButtons.h"
#include "shell/PictureButton.h"
#include "store/DataModule.h"
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

namespace lc {

namespace {

// The one width shared by the scroll area and the button area inside it, so the buttons never need
// a horizontal scroll bar.
constexpr int kSideWidth = 250;

// askChoice is compared with 1 below, so each choice's place in the call decides what it does: the
// first one listed acts, the second keeps answering.
const Choice kHandInChoice{QStringLiteral("确定交卷"), QStringLiteral("MsgHandIn.png")};
const Choice kLeaveExamChoice{QStringLiteral("退出考试"), QStringLiteral("MsgLeaveExam.png")};
const Choice kKeepAnsweringChoice{QStringLiteral("继续答题"), QStringLiteral("MsgKeepAnswering.png")};

// Face, and any value not named here, falls back to the plain face.
ButtonFace buttonFace(ButtonColour colour)
{
    switch (colour) {
    case ButtonColour::Green: return ButtonFace::Green;
    case ButtonColour::Red: return ButtonFace::Red;
    case ButtonColour::Face: break;
    }
    return ButtonFace::Plain;
}

// Shown over the page while an item number is typed.
QString typedNumber(const QString &number) { return QStringLiteral("转到第%1题（Enter）").arg(number); }

// A horizontal row with only left and right margins. The vertical size comes from each bar's fixed
// height.
QHBoxLayout *row(QWidget *panel, int left, int right)
{
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(left, 0, right, 0);
    return layout;
}

}  // namespace

// The clock's callback is timeUp, so when the clock runs out during a tick the hand-in happens
// inside minutePassed.
ExamWindow::ExamWindow(DataModule &data, TitleLevel level)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Window), session_(data, level), clock_([this] { timeUp(); }),
      score_(std::make_unique<ScoreWindow>(data))
{
    setObjectName(QStringLiteral("ExamWindow"));
    setWindowTitle(QStringLiteral("人机对话"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildTitleBar());
    layout->addWidget(buildHeader());
    auto *middle = new QWidget(this);
    auto *columns = row(middle, 0, 0);
    columns->setSpacing(0);
    columns->addWidget(buildPagePanel(middle), 1);
    buildSidePanel();
    columns->addWidget(navigationPanel_);
    layout->addWidget(middle, 1);
    layout->addWidget(buildBottomBar());

    // The timer runs from construction, before start() or resume(). Each timeout stores one more
    // minute through the session.
    minuteTimer_ = new QTimer(this);
    minuteTimer_->setObjectName(QStringLiteral("minuteTimer"));
    minuteTimer_->setInterval(ExamClock::kTickMs);
    connect(minuteTimer_, &QTimer::timeout, this, guarded([this] { minutePassed(); }));
    minuteTimer_->start();
    // Single-shot and restarted with each digit, so it only fires after a pause in typing.
    // ExamKeys then decides what the waiting digits mean.
    digitWait_ = new QTimer(this);
    digitWait_->setSingleShot(true);
    digitWait_->setInterval(ExamKeys::kDigitWaitMs);
    connect(digitWait_, &QTimer::timeout, this, guarded([this] { runKeyCommand(keys_.digitWaitEnded()); }));
    // Installed on the whole application, so key presses reach eventFilter even when a child of
    // the web view has the focus.
    qApp->installEventFilter(this);
    showKeysOnF1(this, examKeyList());
    maximiseOnScreen(this);
}

ExamWindow::~ExamWindow() = default;

QWidget *ExamWindow::buildTitleBar()
{
    auto *bar = new QWidget(this);
    bar->setFixedHeight(34);
    stretchedBackground(bar, QStringLiteral("titleBar"), QStringLiteral("ExamTitle.jpg"));
    auto *layout = row(bar, 14, 6);
    layout->addWidget(hallText(bar, QStringLiteral("人机对话"), 15, true, QStringLiteral("color: white;")));
    layout->addStretch(1);
    PictureButton *closeButton =
        hallButton(bar, QStringLiteral("closeButton"), QStringLiteral("imgClose_1.png"), QStringLiteral("关闭"));
    swapPictures(closeButton, QStringLiteral("imgClose_2.jpg"), QStringLiteral("imgClose_3.jpg"),
                 QStringLiteral("imgClose_1.png"));
    layout->addWidget(closeButton);
    connect(closeButton, &PictureButton::clicked, this, &QWidget::close);
    return bar;
}

// The sample candidate, in two rows beside a small photo.
QWidget *ExamWindow::buildHeader()
{
    auto *header = new QWidget(this);
    header->setFixedHeight(66);
    stretchedBackground(header, QStringLiteral("candidateHeader"), QStringLiteral("ExamHeader.jpg"));
    auto *layout = row(header, 16, 16);
    QLabel *photo = picture(header, QStringLiteral("ExamPhoto.png"));
    photo->setFixedSize(42, 53);
    layout->addWidget(photo);
    layout->addSpacing(12);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(36);
    grid->setVerticalSpacing(4);
    const SampleCandidate &c = kSampleCandidate;
    const QString texts[] = {
        QStringLiteral("考场：") + c.room,       QStringLiteral("姓名：") + c.name,
        QStringLiteral("场次：") + c.session,    QStringLiteral("准考证号：") + c.admissionNumber,
        QStringLiteral("专业：") + c.profession, QStringLiteral("座位号：") + c.seat,
    };
    // Six texts in two rows of three: row i / 3, column i % 3. The middle column (i % 3 == 1) is
    // bold. For example, i = 4 (座位号's neighbour 姓名 row) lands in row 1, column 1.
    for (int i = 0; i < 6; ++i)
        grid->addWidget(hallText(header, texts[i], 14, i % 3 == 1, QStringLiteral("color: #0a3f74;")), i / 3, i % 3);
    layout->addLayout(grid);
    layout->addStretch(1);
    return header;
}

// The page of the item on show. No address ever takes the page away; an
// option's command link records its answer.
QWidget *ExamWindow::buildPagePanel(QWidget *parent)
{
    auto *panel = new QWidget(parent);
    stretchedBackground(panel, QStringLiteral("pagePanel"), QStringLiteral("ExamPaper.jpg"));
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(18, 10, 18, 10);
    pageFrame_ = new QWidget(panel);
    pageFrame_->setObjectName(QStringLiteral("pageFrame"));
    pageFrame_->setAttribute(Qt::WA_StyledBackground);
    auto *frame = new QVBoxLayout(pageFrame_);
    frame->setContentsMargins(2, 2, 2, 2);
    questionPage_ = new WebBrowser(pageFrame_);
    questionPage_->setObjectName(QStringLiteral("questionPage"));
    frame->addWidget(questionPage_);
    layout->addWidget(pageFrame_);
    // A badge over the page's lower right corner, outside every layout, so
    // that it never widens the window on a small screen.
    typedNumberLabel_ = hallText(pageFrame_, QString(), 16, true,
                                 QStringLiteral("color: #ffd54a; background: #0a3f74; padding: 6px 12px;"
                                                " border-radius: 4px;"));
    typedNumberLabel_->setObjectName(QStringLiteral("typedNumberLabel"));
    typedNumberLabel_->hide();
    // Draws the transparent border at once, so the frame has the same size before any focus
    // change.
    showPageFocus(nullptr);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { showPageFocus(now); });
    // Every navigation is cancelled, so the page never leaves. The URL is used only to record an
    // answer, and a failure inside is caught by guard instead of escaping into the browser's
    // callback.
    connect(questionPage_, &WebBrowser::beforeNavigate, this, [this](const QUrl &url, bool *cancel) {
        *cancel = true;
        guard([&] { recordAnswerLink(url); });
    });
    return panel;
}

QWidget *ExamWindow::buildBottomBar()
{
    auto *bar = new QWidget(this);
    bar->setFixedHeight(56);
    stretchedBackground(bar, QStringLiteral("bottomBar"), QStringLiteral("ExamBottom.jpg"));
    auto *layout = row(bar, 10, 10);
    layout->setSpacing(6);
    previousButton_ =
        hallButton(bar, QStringLiteral("previousButton"), QStringLiteral("ExamPrev.png"), QStringLiteral("上一题"));
    nextButton_ =
        hallButton(bar, QStringLiteral("nextButton"), QStringLiteral("ExamNext.png"), QStringLiteral("下一题"));
    PictureButton *calculatorButton =
        hallButton(bar, QStringLiteral("calculatorButton"), QStringLiteral("ExamCalc.png"), QStringLiteral("计算器"));
    PictureButton *handInButton =
        hallButton(bar, QStringLiteral("handInButton"), QStringLiteral("ExamHandIn.png"), QStringLiteral("交卷"));
    for (PictureButton *b : {previousButton_, nextButton_, calculatorButton, handInButton})
        layout->addWidget(b);
    connect(previousButton_, &PictureButton::clicked, this, guarded([this] { showPreviousItem(); }));
    connect(nextButton_, &PictureButton::clicked, this, guarded([this] { showNextItem(); }));
    connect(calculatorButton, &PictureButton::clicked, this, guarded([this] { openCalculator(); }));
    connect(handInButton, &PictureButton::clicked, this, guarded([this] { askToHandIn(); }));
    layout->addStretch(1);
    const QString white = QStringLiteral("color: white;");
    layout->addWidget(hallText(bar, QStringLiteral("考试总时间是120分钟，剩余时间是："), 13, false, white));
    minutesLeftLabel_ =
        hallText(bar, QString::number(ExamClock::kMinutes), 18, true, QStringLiteral("color: #ffd54a;"));
    minutesLeftLabel_->setObjectName(QStringLiteral("minutesLeftLabel"));
    layout->addWidget(minutesLeftLabel_);
    layout->addWidget(hallText(bar, QStringLiteral("分钟"), 13, false, white));
    layout->addSpacing(16);
    layout->addWidget(hallText(bar, QStringLiteral("总题数："), 13, false, white));
    answerProgress_ = new QProgressBar(bar);
    answerProgress_->setObjectName(QStringLiteral("answerProgress"));
    answerProgress_->setFixedSize(140, 16);
    answerProgress_->setTextVisible(false);
    answerProgress_->setAccessibleName(QStringLiteral("答题进度"));
    // A 0..0 range until showPaper sets 0..total. In Qt, equal minimum and maximum make the bar a
    // busy indicator.
    answerProgress_->setRange(0, 0);
    answerProgress_->setValue(0);
    layout->addWidget(answerProgress_);
    answeredCountLabel_ = hallText(bar, QStringLiteral("0"), 14, true, white);
    answeredCountLabel_->setObjectName(QStringLiteral("answeredCountLabel"));
    itemCountLabel_ = hallText(bar, QStringLiteral("/0"), 14, true, white);
    itemCountLabel_->setObjectName(QStringLiteral("itemCountLabel"));
    auto *count = new QHBoxLayout;
    count->setSpacing(0);
    count->addWidget(answeredCountLabel_);
    count->addWidget(itemCountLabel_);
    layout->addLayout(count);
    layout->addSpacing(16);
    return bar;
}

// The legend on top; the part titles and buttons come with the paper.
void ExamWindow::buildSidePanel()
{
    navigationPanel_ = new QScrollArea(this);
    navigationPanel_->setObjectName(QStringLiteral("navigationPanel"));
    navigationPanel_->setFixedWidth(kSideWidth);
    navigationPanel_->setFrameShape(QFrame::NoFrame);
    navigationPanel_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    navigationPanel_->setWidgetResizable(true);
    navigationPanel_->setFocusPolicy(Qt::NoFocus);  // its buttons take the focus
    auto *side = new QWidget;
    stretchedBackground(side, QStringLiteral("navigationSheet"), QStringLiteral("ExamSide.jpg"));
    const QString ink = QStringLiteral("color: #2b3a4a;");
    faceSwatch(side, ButtonFace::Green, {14, 18});
    greenLegend_ = hallText(side, QStringLiteral("已答"), 13, false, ink);
    greenLegend_->setObjectName(QStringLiteral("greenLegend"));
    greenLegend_->move(44, 17);
    faceSwatch(side, ButtonFace::Red, {86, 18});
    redLegend_ = hallText(side, QStringLiteral("在答"), 13, false, ink);
    redLegend_->setObjectName(QStringLiteral("redLegend"));
    redLegend_->move(116, 17);
    faceSwatch(side, ButtonFace::Plain, {158, 18});
    hallText(side, QStringLiteral("未答"), 13, false, ink)->move(188, 17);
    // Placed at the panel's top-left corner. The part titles and buttons are positioned inside it
    // by the geometry the session supplies.
    buttonArea_ = new QWidget(side);
    buttonArea_->move(0, 0);
    colourNavigationButtons(buttonArea_);
    navigationPanel_->setWidget(side);
}

void ExamWindow::buildNavigationButtons(const NavigationPanel &panel)
{
    // A part's title ends above its first row of buttons.
    for (const PanelLabel &l : panel.labels) {
        QLabel *title = hallText(buttonArea_, l.text, 14, true, QStringLiteral("color: #0a3f74;"));
        // The title gets 60 extra pixels on the right so long part names are not cut off.
        QRect place = l.geometry.adjusted(0, 0, 60, 0);
        // Finds the first button, in vector order, whose top is at or below the title's top. That
        // button is taken as the part's first row.
        const auto firstRow = std::find_if(panel.buttons.cbegin(), panel.buttons.cend(),
                                           [&](const PanelButton &b) { return b.geometry.top() >= l.geometry.top(); });
        // moveBottom shifts the rectangle and keeps its height. For example, a title spanning
        // 40–58 above a row whose top is 58 gets its bottom at min(58, 55) = 55, so it ends 3
        // pixels above the buttons.
        if (firstRow != panel.buttons.cend())
            place.moveBottom(std::min(place.bottom(), firstRow->geometry.top() - 3));
        title->setGeometry(place);
        title->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    }
    for (const PanelButton &pb : panel.buttons) {
        auto *b = new QPushButton(pb.caption, buttonArea_);
        b->setObjectName(pb.name);
        b->setAccessibleName(pb.caption);
        b->setFont(tahoma(11));
        b->setGeometry(pb.geometry);
        b->setCursor(Qt::PointingHandCursor);
        b->setAutoDefault(true);  // Enter presses it too
        setFace(b, ButtonFace::Plain);
        // The tag is captured by value, so each button moves to its own item. The button's index
        // in navigationButtons_ is tag − 1, which navigationButton relies on.
        connect(b, &QPushButton::clicked, this, guarded([this, tag = pb.tag] { goToItem(tag); }));
        navigationButtons_ << b;
    }
    // The 20-pixel margin below the last row. Setting the minimum height on the scroll area's
    // widget is what makes the panel scroll when the paper is taller than the screen.
    const int height = panel.height + 20;
    buttonArea_->resize(kSideWidth, height);
    buttonArea_->parentWidget()->setMinimumHeight(height);
    buttonArea_->show();
}

bool ExamWindow::start() { return showPaper(session_.start()); }

bool ExamWindow::resume()
{
    const std::optional<QString> page = session_.resume();
    // The minutes left are kMinutes minus the minutes stored over every sitting. For example, 35
    // minutes used shows kMinutes − 35. This is set before showPaper, so the label is right even
    // when the resumed page is missing.
    clock_.setMinutesLeft(ExamClock::kMinutes - session_.minutesUsed());
    minutesLeftLabel_->setText(QString::number(clock_.minutesLeft()));
    return showPaper(page);
}

bool ExamWindow::showPaper(const std::optional<QString> &page)
{
    // No page means no paper. Nothing is built, and the caller frees the window.
    if (!page)
        return false;
    // Must run before updateNavigation, which colours navigationButtons_ by index.
    buildNavigationButtons(session_.panel());
    const int total = session_.paper().total();
    itemCountLabel_->setText(QStringLiteral("/") + QString::number(total));
    answerProgress_->setRange(0, total);
    const int answered = session_.answeredCount();
    answeredCountLabel_->setText(QString::number(answered));
    answerProgress_->setValue(answered);
    questionPage_->loadPage(*page);
    focusPage();  // the keys work at once, and Tab starts from the page
    updateNavigation();
    return true;
}

// QVector::value returns null for an index out of range, so tag 0 or a tag past the last item
// gives no button instead of a crash.
QPushButton *ExamWindow::navigationButton(int tag) const { return navigationButtons_.value(tag - 1); }

void ExamWindow::showNextItem() { showMove(session_.next()); }

void ExamWindow::showPreviousItem() { showMove(session_.previous()); }

void ExamWindow::goToItem(int tag) { showMove(session_.moveTo(tag)); }

// The part's instructions first, then the refusal or the new page.
void ExamWindow::showMove(const PageMove &move)
{
    // A message can let this window close and free itself, because it deletes on close. The
    // QPointer becomes null then, and the loop stops before touching members.
    QPointer<ExamWindow> self(this);
    for (const QString &text : move.instructions) {
        showInfo(text);
        if (!self)
            return;
    }
    if (move.refused) {
        showInfo(move.reason);
        return;
    }
    // No page: the target lies outside the paper or could not be built. The page and the buttons
    // stay as they are.
    if (!move.page)
        return;
    questionPage_->loadPage(*move.page);
    updateNavigation();
}

// 上一题 and 下一题 as the page allows; while answering, the buttons show
// answered, current and open items. After the hand-in they keep showing
// right and wrong.
void ExamWindow::updateNavigation()
{
    const PanelStatus status = session_.panelStatus();
    previousButton_->setEnabled(status.prevEnabled);
    nextButton_->setEnabled(status.nextEnabled);
    // After the hand-in the panel keeps the right/wrong colours set by showReview. Only the two
    // arrow buttons are updated.
    if (session_.handedIn())
        return;
    // Bounded by both sizes, so a status with more or fewer colours than buttons never indexes
    // past either vector.
    for (int i = 0; i < navigationButtons_.size() && i < status.colours.size(); ++i)
        setFace(navigationButtons_.at(i), buttonFace(status.colours.at(i)));
}

void ExamWindow::recordAnswerLink(const QUrl &url)
{
    const std::optional<int> item = answerLinkItem(url);
    // Links for another item (a page already left) and any link after the hand-in are ignored, so
    // nothing is stored for them.
    if (!item || *item != session_.currentItem() || session_.handedIn())
        return;
    QPointer<ExamWindow> self(this);
    const QString n = QString::number(*item);
    // The answer and the verdict are read from the page's hidden fields named after the item. The
    // letters are upper-cased before they are stored.
    const QString answer =
        questionPage_->elementAttributeSync(QStringLiteral("useranswer_") + n, QStringLiteral("value"));
    const QString verdict = questionPage_->elementAttributeSync(QStringLiteral("result_") + n, QStringLiteral("value"));
    // Reading the page lets other events in: the page may have moved on.
    if (!self || *item != session_.currentItem())
        return;
    const RecordedAnswer recorded = session_.recordAnswer(*item, answer.toUpper(), verdict);
    // A locked item stores nothing. Reloading the page undoes the click the candidate still sees
    // on screen.
    if (recorded.locked) {
        questionPage_->loadPage(session_.currentPage());
        showInfo(kEarlierPartLocked);
        return;
    }
    // Only a stored state of 1 or 2 turns the button green. State 0 (not answered) leaves the
    // button with the face it had.
    if (QPushButton *button = navigationButton(*item); button && recorded.state != 0)
        setFace(button, ButtonFace::Green);
    answeredCountLabel_->setText(QString::number(recorded.answered));
    answerProgress_->setValue(recorded.answered);
}

void ExamWindow::openCalculator() { lc::openCalculator(this); }

void ExamWindow::askToHandIn()
{
    if (!session_.handedIn()) {
        // The items still open, for example 100 items with 87 answered gives 13.
        const int open = session_.paper().total() - session_.answeredCount();
        const QString question =
            QStringLiteral("您还有%1题未答，剩余时间%2分钟，确定交卷吗？").arg(open).arg(clock_.minutesLeft());
        QPointer<ExamWindow> self(this);
        // Only the first choice, 确定交卷, goes on. A closed window also stops here, because handIn
        // would use freed members.
        if (askChoice(question, kHandInChoice, kKeepAnsweringChoice) != 1 || !self)
            return;
    }
    // A handed-in paper skips the question. The session refuses it, and handIn shows
    // kAlreadyHandedIn.
    handIn();
}

// The clock stops with the hand-in: the paper is in.
void ExamWindow::handIn()
{
    // If the session throws, nothing below runs: the timer keeps counting and the page stays as it
    // is.
    const HandInResult result = session_.handIn();
    if (result.refused) {
        showInfo(kAlreadyHandedIn);
        return;
    }
    minuteTimer_->stop();
    // Reloaded so that the page on show now carries the right answers.
    questionPage_->loadPage(session_.currentPage());
    // showReview runs only once the score window is closed, whatever its result code.
    runModal(score_.get(), this, [this](int) { showReview(); });
}

// Right and wrong on the panel, and the legend says so; the items not
// answered are plain, the page on show included.
void ExamWindow::showReview()
{
    // Every button is reset first, because reviewColours has entries only for answered items. This
    // also clears the red of the page on show.
    for (QPushButton *button : std::as_const(navigationButtons_))
        setFace(button, ButtonFace::Plain);
    const QMap<int, ButtonColour> colours = session_.reviewColours();
    for (auto it = colours.cbegin(); it != colours.cend(); ++it)
        if (QPushButton *button = navigationButton(it.key()))
            setFace(button, buttonFace(it.value()));
    greenLegend_->setText(QStringLiteral("正确"));
    redLegend_->setText(QStringLiteral("错误"));
}

void ExamWindow::closeWithoutAsking()
{
    leaving_ = true;
    close();
}

// Before the hand-in the candidate confirms leaving; the clock ends with the window.
void ExamWindow::closeEvent(QCloseEvent *e)
{
    // Asks only before the hand-in, when a paper was actually built (buttons exist), and not when
    // closeWithoutAsking set leaving_.
    if (!leaving_ && !session_.handedIn() && !navigationButtons_.isEmpty()) {
        QPointer<ExamWindow> self(this);
        const int choice =
            askChoice(QStringLiteral("考试尚未交卷，确定退出考试吗？"), kLeaveExamChoice, kKeepAnsweringChoice);
        // The window was freed while the question was open, so nothing more may be touched.
        if (!self)
            return;
        if (choice != 1) {
            e->ignore();
            return;
        }
    }
    // Stopped here so that no minute is stored once the window is going.
    minuteTimer_->stop();
    QWidget::closeEvent(e);
}

void ExamWindow::minutePassed()
{
    // clock_.tick can call timeUp, which hands in and opens the modal score window, and the window
    // may be freed meanwhile. The label is written only if it still exists.
    QPointer<ExamWindow> self(this);
    session_.minutePassed();
    clock_.tick();
    if (self)
        minutesLeftLabel_->setText(QString::number(clock_.minutesLeft()));
}

void ExamWindow::timeUp()
{
    // Stopped before the hand-in, so no further minute is stored even if the hand-in fails.
    minuteTimer_->stop();
    minutesLeftLabel_->setText(QStringLiteral("0"));
    handIn();
}

bool ExamWindow::eventFilter(QObject *watched, QEvent *e)
{
    // The application-wide filter sees every object. Only key presses to widgets whose top-level
    // window is this one are handled.
    if (e->type() != QEvent::KeyPress || !watched->isWidgetType() || static_cast<QWidget *>(watched)->window() != this)
        return false;
    const auto *key = static_cast<QKeyEvent *>(e);
    const ExamKeyCommand command = keys_.press(key->key(), key->modifiers());
    // Keys that ExamKeys does not use go on to their widget unchanged.
    if (command.kind == ExamKeyCommand::None)
        return false;
    // A handled key is consumed, so the web view does not also act on it.
    guard([&] { runKeyCommand(command); });
    return true;
}

void ExamWindow::runKeyCommand(const ExamKeyCommand &command)
{
    // Runs first for every command, so the badge reflects the number ExamKeys holds after this
    // key. An empty number also stops the pending digit wait.
    showTypedNumber();
    switch (command.kind) {
    // command.value counts options from 0, so 0 gives A and 2 gives C.
    case ExamKeyCommand::ChooseOption: chooseOption(QChar(u'A' + command.value)); break;
    case ExamKeyCommand::PreviousItem: showPreviousItem(); break;
    case ExamKeyCommand::NextItem: showNextItem(); break;
    case ExamKeyCommand::HandIn: askToHandIn(); break;
    case ExamKeyCommand::GoToItem: jumpToItem(command.number); break;
    case ExamKeyCommand::NumberTyped:
        // Each digit restarts the single-shot wait. An empty typed number starts nothing.
        if (!keys_.typedNumber().isEmpty())
            digitWait_->start();
        break;
    case ExamKeyCommand::None: break;
    }
}

void ExamWindow::showTypedNumber()
{
    const QString &number = keys_.typedNumber();
    typedNumberLabel_->setText(number.isEmpty() ? QString() : typedNumber(number));
    typedNumberLabel_->setVisible(!number.isEmpty());
    if (number.isEmpty()) {
        digitWait_->stop();
        return;
    }
    typedNumberLabel_->adjustSize();
    // Placed 24 pixels from the frame's right edge and 16 from its bottom, by hand, because the
    // badge is outside every layout.
    typedNumberLabel_->move(pageFrame_->width() - typedNumberLabel_->width() - 24,
                            pageFrame_->height() - typedNumberLabel_->height() - 16);
    // Keeps the badge above the web view, which is a sibling inside the same frame.
    typedNumberLabel_->raise();
}

void ExamWindow::jumpToItem(const QString &number)
{
    // An exact caption match wins. Otherwise, the first caption starting with the number and a dot
    // is used. For example, typing 5 with buttons 5.1 and 5.2 goes to 5.1.
    const auto shows = [&number](const QPushButton *b) { return b->text() == number; };
    const auto heads = [group = number + QLatin1Char('.')](const QPushButton *b) {
        return b->text().startsWith(group);
    };
    auto found = std::find_if(navigationButtons_.cbegin(), navigationButtons_.cend(), shows);
    if (found == navigationButtons_.cend())
        found = std::find_if(navigationButtons_.cbegin(), navigationButtons_.cend(), heads);
    if (found == navigationButtons_.cend()) {
        showInfo(QStringLiteral("本试卷没有第%1题。").arg(number));
        return;
    }
    // The button's index plus one is its tag, the same numbering buildNavigationButtons uses.
    goToItem(int(found - navigationButtons_.cbegin()) + 1);
}

// The page's surface, which the web view makes with its first page.
void ExamWindow::focusPage()
{
    // Takes the first descendant of the web view that accepts Tab focus. If none exists yet, focus
    // stays where it is.
    for (QWidget *w : questionPage_->findChildren<QWidget *>())
        if (w->focusPolicy() & Qt::TabFocus) {
            w->setFocus();
            return;
        }
}

void ExamWindow::showPageFocus(QWidget *focused)
{
    const bool inPage = focused && questionPage_->isAncestorOf(focused);
    // The border is always 2 pixels wide and only its colour changes, so the page never shifts
    // when the focus moves.
    pageFrame_->setStyleSheet(QStringLiteral("#pageFrame { border: 2px solid %1; }")
                                  .arg(inPage ? QStringLiteral("#0066cc") : QStringLiteral("transparent")));
}

void ExamWindow::chooseOption(QChar letter)
{
    // Clicks every enabled option named answer_<item> whose value matches the letter. The click
    // takes the same route as a mouse click, so its link reaches recordAnswerLink.
    questionPage_->runScript(
        QStringLiteral("for (const o of document.getElementsByName('answer_%1'))"
                       " if (o.value.toUpperCase() == '%2' && !o.disabled) { o.focus(); o.click(); }")
            .arg(session_.currentItem())
            .arg(letter));
}

ExamWindow *startExam(DataModule &data, TitleLevel level)
{
    // Held by unique_ptr so that a failed start frees the window. Once shown, it frees itself on
    // close.
    auto exam = std::make_unique<ExamWindow>(data, level);
    if (!exam->start()) {
        exam.reset();
        showInfo(kEmptyBankMessage);
        return nullptr;
    }
    const QStringList instructions = entryInstructions(level, exam->session().paper().shortened);
    // A QPointer because an instruction message can let the window close. The returned pointer is
    // then null.
    QPointer<ExamWindow> shown = exam.release();
    shown->show();
    for (const QString &text : instructions)
        showInfo(text);
    return shown;
}

ExamWindow *resumeExam(DataModule &data)
{
    const std::optional<ExamAttempt> attempt = unfinishedAttempt(data);
    if (!attempt)
        return nullptr;
    auto exam = std::make_unique<ExamWindow>(data, attempt->level);
    // On failure the unique_ptr frees the unshown window.
    if (!exam->resume())
        return nullptr;
    ExamWindow *shown = exam.release();
    shown->show();
    return shown;
}

}  // namespace lc
