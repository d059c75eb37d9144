/*
 * Builds the search dialog: a frameless, fixed-size window with a title-bar strip, a phrase field,
 * three kind check boxes and two buttons, all placed at fixed coordinates. The search button
 * gathers the checked kinds and passes them, with the typed text, to searchQuestions under a wait
 * cursor. The returned outcome decides which message appears, and a DbError shows its message
 * instead. showEvent centres the window and clears the phrase at every showing.
 */
#include "search/SearchWindow.h"
#include "base/ProgramFolder.h"
#include "search/QuestionSearch.h"
#include "shell/Dialogs.h"
#include "shell/ErrorGuard.h"
#include "shell/Frame.h"
#include "shell/PictureButton.h"
#include "store/DataModule.h"
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>

namespace lc {

namespace {

// Every geometry below is in these client coordinates; the title strip takes the top 34 pixels of
// the 244.
constexpr QSize kClientSize(450, 244);
constexpr int kTitleHeight = 34;
constexpr int kKindTop = 144;

}  // namespace

SearchWindow::SearchWindow(DataModule &data) : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), data_(data)
{
    setObjectName(QStringLiteral("SearchWindow"));
    setWindowTitle(QStringLiteral("试题查找"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(kClientSize);
    setFont(tahoma(12));

    auto *background = new QWidget(this);
    stretchedBackground(background, QStringLiteral("background"), QStringLiteral("SearchBack.jpg"));
    // The background fills the area below the title strip: y 34, height 244 − 34 = 210.
    background->setGeometry(0, kTitleHeight, kClientSize.width(), kClientSize.height() - kTitleHeight);
    buildTitleBar();

    auto *prompt = new QLabel(QStringLiteral("试题查找内容："), this);
    prompt->setGeometry(24, 57, 105, 16);
    phraseEdit_ = new QLineEdit(this);
    phraseEdit_->setObjectName(QStringLiteral("phraseEdit"));
    phraseEdit_->setAccessibleName(QStringLiteral("试题查找内容"));
    phraseEdit_->setGeometry(40, 96, 373, 21);
    // Typing stops at the same limit the search enforces, so the field cannot hold more than
    // kLongestSearchPhrase units.
    phraseEdit_->setMaxLength(kLongestSearchPhrase);
    // The hint is built from the same constants as the length checks, so it reads "（3 至 200 个字）"
    // and follows them if they change.
    auto *lengthHint =
        new QLabel(QStringLiteral("（%1 至 %2 个字）").arg(kShortestSearchPhrase).arg(kLongestSearchPhrase), this);
    lengthHint->setObjectName(QStringLiteral("lengthHint"));
    lengthHint->setGeometry(130, 57, 200, 16);
    // The three boxes share the row at kKindTop and differ only in their left edge: 64, 183 and
    // 293.
    singleChoiceBox_ = kindBox(QStringLiteral("singleChoiceBox"), QStringLiteral("单选题"), 64);
    multipleChoiceBox_ = kindBox(QStringLiteral("multipleChoiceBox"), QStringLiteral("多选题"), 183);
    caseAnalysisBox_ = kindBox(QStringLiteral("caseAnalysisBox"), QStringLiteral("阅读分析题"), 293);
    QPushButton *searchButton = button(QStringLiteral("searchButton"), QStringLiteral("查找试题"), {221, 185, 79, 25});
    QPushButton *closeSearchButton =
        button(QStringLiteral("closeSearchButton"), QStringLiteral("关闭查找"), {315, 185, 75, 25});
    searchButton->setDefault(true);  // Enter in the phrase searches
    connect(searchButton, &QPushButton::clicked, this, guarded([this] { search(); }));
    connect(closeSearchButton, &QPushButton::clicked, this, &QWidget::close);
}

// The title bar: its caption and the close picture; pressing it drags the window.
void SearchWindow::buildTitleBar()
{
    auto *bar = new QWidget(this);
    stretchedBackground(bar, QStringLiteral("titleBar"), QStringLiteral("SearchTitle.jpg"));
    bar->setGeometry(0, 0, kClientSize.width(), kTitleHeight);
    makeDragHandle(bar);
    auto *title = new QLabel(QStringLiteral("试题查询"), bar);
    title->setFont(tahoma(12, true));
    title->setStyleSheet(QStringLiteral("color: white;"));
    // A press on the caption passes through to the bar beneath it, so the whole strip works as the
    // drag handle.
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    title->move(11, 9);
    title->adjustSize();
    auto *closeButton =
        new PictureButton(bar, QStringLiteral("关闭"), programFile(QStringLiteral("images/imgClose_1.png")));
    closeButton->setObjectName(QStringLiteral("closeButton"));
    // At x 422 with width 27, the close picture ends at 449, just inside the 450-pixel width.
    closeButton->setGeometry(422, 6, 27, 22);
    swapPictures(closeButton, QStringLiteral("imgClose_2.jpg"), QStringLiteral("imgClose_3.jpg"),
                 QStringLiteral("imgClose_1.png"));
    connect(closeButton, &PictureButton::clicked, this, &QWidget::close);
}

// Only the position is given; adjustSize then sizes the box to its caption. The caption doubles as
// the accessible name.
QCheckBox *SearchWindow::kindBox(const QString &name, const QString &caption, int left)
{
    auto *box = new QCheckBox(caption, this);
    box->setObjectName(name);
    box->setAccessibleName(caption);
    box->move(left, kKindTop);
    box->adjustSize();
    return box;
}

QPushButton *SearchWindow::button(const QString &name, const QString &caption, const QRect &place)
{
    auto *b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setAccessibleName(caption);
    b->setGeometry(place);
    return b;
}

// Every showing starts afresh on the phrase, in the middle of the screen.
void SearchWindow::showEvent(QShowEvent *e)
{
    // The window's centre is aligned with the centre of the screen's available area. Without a
    // primary screen the window keeps its position.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(e);
    // The clear and the focus come after the base showEvent, so every showing starts with an empty
    // phrase that has the keyboard focus.
    phraseEdit_->clear();
    phraseEdit_->setFocus();
}

void SearchWindow::search()
{
    // The kinds are appended in box order, but searchQuestions searches in its own fixed order
    // whatever this list's order is.
    QList<QuestionKind> kinds;
    if (singleChoiceBox_->isChecked())
        kinds << QuestionKind::SingleChoice;
    if (multipleChoiceBox_->isChecked())
        kinds << QuestionKind::MultipleChoice;
    if (caseAnalysisBox_->isChecked())
        kinds << QuestionKind::CaseAnalysis;
    // Every path that reaches the checks below assigns this in the try block; the catch returns
    // before they run.
    SearchOutcome outcome;
    try {
        // A search takes a moment on a large bank, and a bank built without
        // the search index is indexed at its first search.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // The guard restores the cursor when the scope ends, including when searchQuestions
        // throws, so the wait cursor never outlives a failed search.
        const auto restoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        outcome = searchQuestions(data_, phraseEdit_->text(), kinds);
    } catch (const DbError &e) {
        // The phrase is a bound value of a bounded length: a failure is the
        // database's, and its cause is said.
        showInfo(QStringLiteral("查找失败：") + e.message());
        // A failure shows only its own message; no outcome message follows.
        return;
    }
    // Stored shows no message and the window stays open; the results are already committed.
    if (outcome == SearchOutcome::NoKindChosen)
        showPlainMessage(QStringLiteral("请选择查询范围！"));
    else if (outcome == SearchOutcome::PhraseTooShort)
        showInfo(QStringLiteral("您输入的查询条件不符合,请重新输入，必须大于2个字！"));
    else if (outcome == SearchOutcome::PhraseTooLong)
        showInfo(QStringLiteral("查找内容太长，最多 %1 个字，请缩短后再查找。").arg(kLongestSearchPhrase));
}

}  // namespace lc
