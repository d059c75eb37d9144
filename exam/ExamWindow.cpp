#include "exam/ExamWindow.h"
#include "browser/WebBrowser.h"
#include "exam/CalculatorWindow.h"
#include "exam/HallPieces.h"
#include "exam/ScoreWindow.h"
#include "shell/Dialogs.h"
#include "shell/ErrorGuard.h"
#include "shell/Frame.h"
#include "shell/ModalWindow.h"
#include "shell/NavigationButtons.h"
#include "shell/PictureButton.h"
#include "store/DataModule.h"
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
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

constexpr int kSideWidth = 250;

ButtonFace buttonFace(ButtonColour colour)
{
    switch (colour) {
    case ButtonColour::Green: return ButtonFace::Green;
    case ButtonColour::Red: return ButtonFace::Red;
    case ButtonColour::Face: break;
    }
    return ButtonFace::Plain;
}

QHBoxLayout *row(QWidget *panel, int left, int right)
{
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(left, 0, right, 0);
    return layout;
}

}  // namespace

ExamWindow::ExamWindow(DataModule &data, TitleLevel level)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Window), session_(data, level), clock_([this] { timeUp(); }),
      score_(std::make_unique<ScoreWindow>(data))
{
    setObjectName(QStringLiteral("Frm_PeopleMachineMain"));
    setWindowTitle(QStringLiteral("人机对话"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildTitleBar();
    buildHeader();
    auto *middle = new QWidget(this);
    auto *columns = row(middle, 0, 0);
    columns->setSpacing(0);
    pnl6 = new QWidget(middle);
    stretchedBackground(pnl6, QStringLiteral("pnl6"), QStringLiteral("ExamPaper.jpg"));
    auto *page = new QVBoxLayout(pnl6);
    page->setContentsMargins(20, 12, 20, 12);
    wb1 = new WebBrowser(pnl6);
    page->addWidget(wb1);
    connect(wb1, &WebBrowser::beforeNavigate, this,
            [this](const QUrl &url, bool *cancel) { guard([&] { wb1BeforeNavigate2(url, cancel); }); });
    columns->addWidget(pnl6, 1);
    buildSidePanel();
    columns->addWidget(ScrollBox1);
    buildBottomBar();
    layout->addWidget(pnl1);
    layout->addWidget(pnl7);
    layout->addWidget(middle, 1);
    layout->addWidget(pnl8);

    tmr1 = new QTimer(this);
    tmr1->setInterval(ExamClock::kTickMs);
    connect(tmr1, &QTimer::timeout, this, guarded([this] { tmrtime1Timer(); }));
    tmr1->start();
    maximiseOnScreen(this);
}

ExamWindow::~ExamWindow() = default;

void ExamWindow::buildTitleBar()
{
    pnl1 = new QWidget(this);
    pnl1->setFixedHeight(34);
    stretchedBackground(pnl1, QStringLiteral("pnl1"), QStringLiteral("ExamTitle.jpg"));
    auto *layout = row(pnl1, 14, 6);
    layout->addWidget(hallText(pnl1, QStringLiteral("人机对话"), 15, true, QStringLiteral("color: white;")));
    layout->addStretch(1);
    img2 = hallButton(pnl1, QStringLiteral("img2"), QStringLiteral("imgClose_1.png"), QStringLiteral("关闭"));
    swapPictures(img2, QStringLiteral("imgClose_2.jpg"), QStringLiteral("imgClose_3.jpg"),
                 QStringLiteral("imgClose_1.png"));
    layout->addWidget(img2);
    connect(img2, &PictureButton::clicked, this, guarded([this] { img2Click(); }));
}

// The sample candidate, in two rows beside a small photo.
void ExamWindow::buildHeader()
{
    pnl7 = new QWidget(this);
    pnl7->setFixedHeight(66);
    stretchedBackground(pnl7, QStringLiteral("pnl7"), QStringLiteral("ExamHeader.jpg"));
    auto *layout = row(pnl7, 16, 16);
    QLabel *photo = picture(pnl7, QStringLiteral("ExamPhoto.png"));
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
    for (int i = 0; i < 6; ++i)
        grid->addWidget(hallText(pnl7, texts[i], 14, i % 3 == 1, QStringLiteral("color: #0a3f74;")), i / 3, i % 3);
    layout->addLayout(grid);
    layout->addStretch(1);
}

void ExamWindow::buildBottomBar()
{
    pnl8 = new QWidget(this);
    pnl8->setFixedHeight(56);
    stretchedBackground(pnl8, QStringLiteral("pnl8"), QStringLiteral("ExamBottom.jpg"));
    auto *layout = row(pnl8, 10, 10);
    layout->setSpacing(6);
    btn_Prev = hallButton(pnl8, QStringLiteral("btn_Prev"), QStringLiteral("ExamPrev.png"), QStringLiteral("上一题"));
    btn_Next = hallButton(pnl8, QStringLiteral("btn_Next"), QStringLiteral("ExamNext.png"), QStringLiteral("下一题"));
    btn3 = hallButton(pnl8, QStringLiteral("btn3"), QStringLiteral("ExamCalc.png"), QStringLiteral("计算器"));
    btn5 = hallButton(pnl8, QStringLiteral("btn5"), QStringLiteral("ExamHandIn.png"), QStringLiteral("交卷"));
    for (PictureButton *b : {btn_Prev, btn_Next, btn3, btn5})
        layout->addWidget(b);
    connect(btn_Prev, &PictureButton::clicked, this, guarded([this] { btn_PrevClick(); }));
    connect(btn_Next, &PictureButton::clicked, this, guarded([this] { btn_NextClick(); }));
    connect(btn3, &PictureButton::clicked, this, guarded([this] { btn3Click(); }));
    connect(btn5, &PictureButton::clicked, this, guarded([this] { btn5Click(); }));
    layout->addStretch(1);
    const QString white = QStringLiteral("color: white;");
    lbl5 = hallText(pnl8, QStringLiteral("考试总时间是120分钟，剩余时间是："), 13, false, white);
    Label9 = hallText(pnl8, QString::number(ExamClock::kMinutes), 18, true, QStringLiteral("color: #ffd54a;"));
    lbl6 = hallText(pnl8, QStringLiteral("分钟"), 13, false, white);
    lbl8 = hallText(pnl8, QStringLiteral("总题数："), 13, false, white);
    ProgressBar1 = new QProgressBar(pnl8);
    ProgressBar1->setFixedSize(140, 16);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setAccessibleName(QStringLiteral("答题进度"));
    ProgressBar1->setRange(0, 0);
    ProgressBar1->setValue(0);
    Lbl_Curr_Total = hallText(pnl8, QStringLiteral("0"), 14, true, white);
    Lbl_Total = hallText(pnl8, QStringLiteral("/0"), 14, true, white);
    for (QWidget *w : {static_cast<QWidget *>(lbl5), static_cast<QWidget *>(Label9), static_cast<QWidget *>(lbl6)})
        layout->addWidget(w);
    layout->addSpacing(16);
    layout->addWidget(lbl8);
    layout->addWidget(ProgressBar1);
    auto *count = new QHBoxLayout;
    count->setSpacing(0);
    count->addWidget(Lbl_Curr_Total);
    count->addWidget(Lbl_Total);
    layout->addLayout(count);
}

// The legend on top; the part titles and buttons come with the paper.
void ExamWindow::buildSidePanel()
{
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFixedWidth(kSideWidth);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setWidgetResizable(true);
    auto *side = new QWidget;
    stretchedBackground(side, QStringLiteral("ScrollBox1Back"), QStringLiteral("ExamSide.jpg"));
    const QString ink = QStringLiteral("color: #2b3a4a;");
    faceSwatch(side, ButtonFace::Green, {14, 18});
    Lbl_right = hallText(side, QStringLiteral("已答"), 13, false, ink);
    Lbl_right->move(44, 17);
    faceSwatch(side, ButtonFace::Red, {86, 18});
    Lbl_Error = hallText(side, QStringLiteral("在答"), 13, false, ink);
    Lbl_Error->move(116, 17);
    faceSwatch(side, ButtonFace::Plain, {158, 18});
    label3 = hallText(side, QStringLiteral("未答"), 13, false, ink);
    label3->move(188, 17);
    buttons_ = new QWidget(side);
    buttons_->move(0, 0);
    colourNavigationButtons(buttons_);
    ScrollBox1->setWidget(side);
}

void ExamWindow::generalPanel(const NavigationPanel &panel)
{
    // A part's title ends above its first row of buttons.
    for (const PanelLabel &l : panel.labels) {
        QLabel *title = hallText(buttons_, l.text, 14, true, QStringLiteral("color: #0a3f74;"));
        QRect place = l.geometry.adjusted(0, 0, 60, 0);
        const auto firstRow = std::find_if(panel.buttons.cbegin(), panel.buttons.cend(),
                                           [&](const PanelButton &b) { return b.geometry.top() >= l.geometry.top(); });
        if (firstRow != panel.buttons.cend())
            place.moveBottom(std::min(place.bottom(), firstRow->geometry.top() - 3));
        title->setGeometry(place);
        title->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    }
    for (const PanelButton &pb : panel.buttons) {
        auto *b = new QPushButton(pb.caption, buttons_);
        b->setObjectName(pb.name);
        b->setAccessibleName(pb.caption);
        b->setFont(tahoma(11));
        b->setGeometry(pb.geometry);
        b->setCursor(Qt::PointingHandCursor);
        setFace(b, ButtonFace::Plain);
        connect(b, &QPushButton::clicked, this, guarded([this, tag = pb.tag] { BtnOnclick(tag); }));
        navigation_ << b;
    }
    const int height = panel.height + 20;
    buttons_->resize(kSideWidth, height);
    buttons_->parentWidget()->setMinimumHeight(height);
    buttons_->show();
}

bool ExamWindow::FormShow()
{
    const std::optional<QString> first = session_.start();
    if (!first)
        return false;
    generalPanel(session_.panel());
    const int total = session_.paper().total();
    Lbl_Total->setText(QStringLiteral("/") + QString::number(total));
    ProgressBar1->setRange(0, total);
    wb1->loadPage(*first);
    PageStatus();
    return true;
}

QPushButton *ExamWindow::navigationButton(int tag) const { return navigation_.value(tag - 1); }

void ExamWindow::btn_NextClick() { showMove(session_.next()); }

void ExamWindow::btn_PrevClick() { showMove(session_.previous()); }

void ExamWindow::BtnOnclick(int tag) { showMove(session_.moveTo(tag)); }

// The part's instructions first, then the refusal or the new page.
void ExamWindow::showMove(const PageMove &move)
{
    QPointer<ExamWindow> self(this);
    for (const QString &text : move.instructions) {
        showInfo(text);
        if (!self)
            return;
    }
    if (move.refused) {
        showInfo(kPartRefusal);
        return;
    }
    if (!move.page)
        return;
    wb1->loadPage(*move.page);
    PageStatus();
}

// 上一题 and 下一题 as the page allows; while answering, the buttons show
// answered, current and open items. After the hand-in they keep showing
// right and wrong.
void ExamWindow::PageStatus()
{
    const PanelStatus status = session_.panelStatus();
    btn_Prev->setEnabled(status.prevEnabled);
    btn_Next->setEnabled(status.nextEnabled);
    if (session_.handedIn())
        return;
    for (int i = 0; i < navigation_.size() && i < status.colours.size(); ++i)
        setFace(navigation_.at(i), buttonFace(status.colours.at(i)));
}

void ExamWindow::wb1BeforeNavigate2(const QUrl &url, bool *cancel)
{
    *cancel = true;
    const std::optional<int> item = answerLinkItem(url);
    if (!item || *item != session_.currentItem() || session_.handedIn())
        return;
    QPointer<ExamWindow> self(this);
    const QString n = QString::number(*item);
    const QString answer = wb1->elementAttributeSync(QStringLiteral("useranswer_") + n, QStringLiteral("value"));
    const QString verdict = wb1->elementAttributeSync(QStringLiteral("result_") + n, QStringLiteral("value"));
    // Reading the page lets other events in: the page may have moved on.
    if (!self || *item != session_.currentItem())
        return;
    const RecordedAnswer recorded = session_.recordAnswer(*item, answer.toUpper(), verdict);
    if (QPushButton *button = navigationButton(*item); button && recorded.state != 0)
        setFace(button, ButtonFace::Green);
    Lbl_Curr_Total->setText(QString::number(recorded.answered));
    ProgressBar1->setValue(recorded.answered);
}

void ExamWindow::btn3Click() { openCalculator(this); }

// The clock stops with the hand-in: the paper is in.
void ExamWindow::btn5Click()
{
    const HandInResult result = session_.handIn();
    if (result.refused) {
        showInfo(kAlreadyHandedIn);
        return;
    }
    tmr1->stop();
    wb1->loadPage(session_.currentPage());
    runModal(score_.get(), this, [this](int) { showReview(); });
}

// Right and wrong on the panel, and the legend says so; the items not
// answered are plain, the page on show included.
void ExamWindow::showReview()
{
    for (QPushButton *button : std::as_const(navigation_))
        setFace(button, ButtonFace::Plain);
    const QMap<int, ButtonColour> colours = session_.reviewColours();
    for (auto it = colours.cbegin(); it != colours.cend(); ++it)
        if (QPushButton *button = navigationButton(it.key()))
            setFace(button, buttonFace(it.value()));
    Lbl_right->setText(QStringLiteral("正确"));
    Lbl_Error->setText(QStringLiteral("错误"));
}

void ExamWindow::img2Click() { close(); }

// The clock ends with the window.
void ExamWindow::closeEvent(QCloseEvent *e)
{
    tmr1->stop();
    QWidget::closeEvent(e);
}

void ExamWindow::tmrtime1Timer()
{
    QPointer<ExamWindow> self(this);
    clock_.tick();
    if (self)
        Label9->setText(QString::number(clock_.minutesLeft()));
}

void ExamWindow::timeUp()
{
    tmr1->stop();
    Label9->setText(QStringLiteral("0"));
    btn5Click();
}

ExamWindow *startExam(DataModule &data, TitleLevel level)
{
    auto exam = std::make_unique<ExamWindow>(data, level);
    if (!exam->FormShow()) {
        exam.reset();
        showInfo(kEmptyBankMessage);
        return nullptr;
    }
    const QStringList instructions = entryInstructions(level, exam->session().paper().shortened);
    QPointer<ExamWindow> shown = exam.release();
    shown->show();
    for (const QString &text : instructions)
        showInfo(text);
    return shown;
}

}  // namespace lc
