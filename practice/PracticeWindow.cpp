#include "practice/PracticeWindow.h"
#include "base/ProgramFolder.h"
#include "browser/LoadPage.h"
#include "browser/WebBrowser.h"
#include "practice/PageCommand.h"
#include "questions/QuestionCommands.h"
#include "render/PracticePage.h"
#include "shell/ErrorGuard.h"
#include "shell/Frame.h"
#include "shell/NavigationButtons.h"
#include "shell/PictureButton.h"
#include "shell/TitleBar.h"
#include "store/DataModule.h"
#include <QApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

namespace lc {

namespace {

constexpr int kWidth = 1050, kHeight = 712;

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

PracticeWindow::PracticeWindow(DataModule &data, const ChapterRow &chapterRow, const QString &statusText,
                               const QVector<QuestionRef> &questionList)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Window), chapter(chapterRow), questions(questionList), data_(data)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(chapter.title);
    fixFrameSize(this, {kWidth, kHeight});

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildTitleBar();
    auto *middle = new QWidget(this);
    auto *row = new QHBoxLayout(middle);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    wb1 = new WebBrowser(middle);
    connect(wb1, &WebBrowser::beforeNavigate, this,
            [this](const QUrl &url, bool *cancel) { guard([&] { wb1BeforeNavigate2(url, cancel); }); });
    row->addWidget(wb1, 1);
    ScrollBox1 = new QScrollArea(middle);
    ScrollBox1->setFixedWidth(220);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setWidgetResizable(true);
    auto *side = new QWidget;
    stretchedBackground(side, QStringLiteral("ScrollBox1Back"), QStringLiteral("ProblemSide.jpg"));
    buildSidePanel(side);
    ScrollBox1->setWidget(side);
    row->addWidget(ScrollBox1);
    Pnl_Bottom = statusBar(this, StatusPanels);
    layout->addWidget(rzpnlTop);
    layout->addWidget(middle, 1);
    layout->addWidget(Pnl_Bottom);
    Lbl_Title->setText(chapter.title);
    Lbl_Title->adjustSize();
    StatusPanels[0]->setText(statusText);
    runOnFirstShow(this, [this] { FormShow(); });
}

void PracticeWindow::buildTitleBar()
{
    auto *bar = new TitleBar(this, QStringLiteral("ProblemTitle.jpg"), kWidth, {966, 994, 1023}, 4);
    rzpnlTop = bar;
    imgMin = bar->minimizeButton();
    imgMax = bar->maximizeButton();
    imgClose = bar->closeButton();
    Lbl_Title = label(rzpnlTop, QStringLiteral("岚川考典"), {20, 8}, QStringLiteral("color: white;"), 13);
    Lbl_Title->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(imgMin, &PictureButton::clicked, this, guarded([this] { imgMinClick(); }));
    connect(imgMax, &PictureButton::clicked, this, guarded([this] { imgMaxClick(); }));
    connect(imgClose, &PictureButton::clicked, this, guarded([this] { imgCloseClick(); }));
}

void PracticeWindow::buildSidePanel(QWidget *side)
{
    Lbl_Result = label(side, QStringLiteral("已完成： 0 题"), {22, 14}, QStringLiteral("color: green;"));
    Lbl_Not_Result = label(side, QStringLiteral("未完成： 0 题"), {22, 33}, QStringLiteral("color: red;"));
    LblTotal = label(side, QStringLiteral("共    计： 0 题"), {22, 52}, QStringLiteral("color: black;"));
    faceSwatch(side, ButtonFace::Green, {8, 76});
    label(side, QStringLiteral("正确"), {39, 78}, {});
    faceSwatch(side, ButtonFace::Red, {72, 76});
    label(side, QStringLiteral("错误"), {103, 78}, {});
    faceSwatch(side, ButtonFace::Plain, {136, 76});
    label(side, QStringLiteral("未答"), {167, 78}, {});
    side->setMinimumSize(220, 100);
    buttons_ = new QWidget(side);
    colourNavigationButtons(buttons_);
}

// Builds the page, the navigation buttons and the counters of the chapter.
void PracticeWindow::FormShow()
{
    if (!questions.isEmpty())
        loadPage(wb1, questionListFragment(data_, questions));
    else if (chapter.kind)
        loadPage(wb1, practiceFragment(data_, *chapter.kind, QString::number(chapter.treeId)));
    generalPanel(int(chapter.problemCount));
    LblTotal->setText(QStringLiteral("共    计：%1题").arg(chapter.problemCount));
    Lbl_Not_Result->setText(QStringLiteral("未完成：%1题").arg(chapter.problemCount));
    for (QLabel *l : {Lbl_Result, Lbl_Not_Result, LblTotal})
        l->setFixedWidth(131);
}

void PracticeWindow::generalPanel(int total)
{
    const QVector<QRect> places = navigationButtons(total);
    int bottom = 100;
    for (int i = 0; i < places.size(); ++i) {
        auto *b = new QPushButton(QString::number(i + 1), buttons_);
        b->setObjectName(QStringLiteral("Dy_panel%1").arg(i + 1));
        b->setGeometry(places.at(i));
        setFace(b, ButtonFace::Plain);
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QPushButton::clicked, this, guarded([this, i] { BtnOnclick(i + 1); }));
        b->show();
        navigation_ << b;
        bottom = std::max(bottom, places.at(i).bottom() + 10);
    }
    buttons_->resize(220, bottom);
    buttons_->parentWidget()->setMinimumHeight(bottom);
}

QPushButton *PracticeWindow::navigationButton(int n) const { return navigation_.value(n - 1); }

void PracticeWindow::wb1BeforeNavigate2(const QUrl &url, bool *cancel)
{
    // The page is the program's own: no link may take it away, so every
    // address it asks for is cancelled, whether or not it is a command.
    *cancel = true;
    const PageCommand command = parsePageCommand(url);
    if (command.word == PageCommand::NotACommand) {
        // A link in a question's text: the desktop's web browser shows it.
        QDesktopServices::openUrl(url);
        return;
    }
    if (command.word == PageCommand::Ignored || !onPage(command.levelId))
        return;
    switch (command.word) {
    case PageCommand::Answer: answered(command.number, command.levelId); break;
    case PageCommand::Collect: collectOrUncollect(data_, wb1, questionOf(command.levelId)); break;
    case PageCommand::Feedback:
        Error_Problem_Id = QString::number(command.levelId);
        openFeedback(data_, questionOf(command.levelId), this);
        break;
    case PageCommand::Note:
        Error_Problem_Id = QString::number(command.levelId);
        openNotes(data_, wb1, questionOf(command.levelId));
        break;
    default: break;
    }
}

// Colours the question's button by the page's verdict, records the answer
// and recounts.
void PracticeWindow::answered(int number, qint64 levelId)
{
    const QString verdict =
        wb1->elementAttributeSync(QStringLiteral("result_%1").arg(levelId), QStringLiteral("value"));
    const bool right = verdict == QLatin1String("right");
    if (right || verdict == QLatin1String("error")) {
        if (QPushButton *button = navigationButton(number))
            setFace(button, right ? ButtonFace::Green : ButtonFace::Red);
        record_.answered(data_, questionOf(levelId), right);
    }
    const int open = unansweredCount();
    Lbl_Result->setText(QStringLiteral("已完成：%1题").arg(chapter.problemCount - open));
    Lbl_Not_Result->setText(QStringLiteral("未完成：%1题").arg(open));
    Lbl_Result->setFixedWidth(131);
    Lbl_Not_Result->setFixedWidth(131);
}

int PracticeWindow::unansweredCount() const
{
    return int(std::count_if(navigation_.cbegin(), navigation_.cend(),
                             [](const QPushButton *button) { return faceOf(button) == ButtonFace::Plain; }));
}

// Whether a command's question is one of this window's page: one of its
// list, or a row of its chapter; a chapter without a kind has no page.
bool PracticeWindow::onPage(qint64 levelId) const
{
    if (!questions.isEmpty())
        return listed(levelId) != questions.cend();
    return chapter.kind && onPracticePage(data_, *chapter.kind, chapter.treeId, levelId);
}

QVector<QuestionRef>::const_iterator PracticeWindow::listed(qint64 levelId) const
{
    return std::find_if(questions.cbegin(), questions.cend(),
                        [levelId](const QuestionRef &q) { return q.levelId == levelId; });
}

// A question of this window's page, with the kind and chapter it is
// practised under.
QuestionRef PracticeWindow::questionOf(qint64 levelId) const
{
    if (const auto q = listed(levelId); q != questions.cend())
        return *q;
    return {levelId, chapter.kind.value(), chapter.treeId};
}

// Scrolls the page to the question with that number.
void PracticeWindow::BtnOnclick(int number)
{
    wb1->runScript(
        QStringLiteral("function showpoint(){document.location.href = '#point_%1';}showpoint();").arg(number));
}

void PracticeWindow::imgCloseClick() { close(); }

void PracticeWindow::imgMaxClick()
{
    const bool maximize = !isMaximized();
    setFrameMaximized(this, maximize);
    showPicture(maximize ? QStringLiteral("max2.png") : QStringLiteral("Max1.png"), imgMax);
}

void PracticeWindow::imgMinClick() { minimizeApplication(); }

}  // namespace lc
