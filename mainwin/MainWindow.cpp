/*
 * The main window: a frameless fixed-size frame stacking a title bar, a tool bar of picture
 * buttons, four views of which one is visible at a time, and a status bar whose first panel holds
 * the question count. Tool-bar buttons and home-panel signals lead to the open methods;
 * openQuestionBank, openOutline, openCollections and searchQuestions first call leaveView, then
 * showView. The exam login, search, backup, restore and exam-date windows are owned and reused,
 * the study-stats window is made on first request. An update check runs in the background, once
 * after first show when enabled or on request, and ends in descriptorDownloaded; showAndWait runs
 * the window's own loop until endRun.
 */
#include "mainwin/MainWindow.h"
#include "backup/DataFileWindows.h"
#include "base/ProgramFolder.h"
#include "exam/ExamLoginWindow.h"
#include "mainwin/BankSummary.h"
#include "mainwin/ChapterList.h"
#include "mainwin/CollectionsView.h"
#include "mainwin/HomePanel.h"
#include "mainwin/OutlineView.h"
#include "mainwin/QuestionBankView.h"
#include "mainwin/RightClickFilter.h"
#include "mainwin/SiteAddresses.h"
#include "mainwin/UpdateCheck.h"
#include "mainwin/UpdateNetwork.h"
#include "practice/PracticeWindow.h"
#include "search/SearchWindow.h"
#include "shell/Dialogs.h"
#include "shell/ErrorGuard.h"
#include "shell/Frame.h"
#include "shell/KeyHelp.h"
#include "shell/ModalWindow.h"
#include "shell/PictureButton.h"
#include "shell/TitleBar.h"
#include "store/DataModule.h"
#include "study/ExamDate.h"
#include "study/ExamDateWindow.h"
#include "study/StudyStatsWindow.h"
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

namespace lc {

namespace {

// The tool-bar button that opens a collection; the notes have none.
const char *toolButtonOf(CollectionKind collection)
{
    // Null for the notes, so showView then marks no tool-bar button.
    switch (collection) {
    case CollectionKind::Collected: return "collectionsButton";
    case CollectionKind::WrongAnswers: return "wrongAnswersButton";
    case CollectionKind::SearchResults: return "searchButton";
    case CollectionKind::Notes: break;
    }
    return nullptr;
}

// The frame size; the width is also passed to the title bar.
constexpr int kWidth = 1033, kHeight = 706;

}  // namespace

// networkIsConnected is stored as a callable, so the network is checked at the moment of each
// manual update check.
MainWindow::MainWindow(DataModule &data)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Window), data_(data), networkConnected_(networkIsConnected),
      updateCheckTimer_(new QTimer(this)), download_(new DescriptorDownload(this)),
      examLogin_(std::make_unique<ExamLoginWindow>(data)), search_(std::make_unique<SearchWindow>(data)),
      backup_(std::make_unique<BackupWindow>(data)), restore_(std::make_unique<RestoreWindow>(data)),
      examDate_(std::make_unique<ExamDateWindow>(data, this))
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("岚川考典"));
    setFont(tahoma(11));
    // The frame keeps this size.
    fixFrameSize(this, {kWidth, kHeight});

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Made in the order Tab walks them: the tool bar, the views, then the
    // title bar's pictures; 首页 has the focus at start.
    buildToolBar();
    auto *views = new QWidget(this);
    buildViews(views);
    buildTitleBar();
    // statusBar fills statusPanels_; panel 0 later shows the question count and is handed to
    // practice windows.
    statusBar_ = statusBar(this, statusPanels_);
    statusPanels_[0]->setObjectName(QStringLiteral("questionCountPanel"));
    layout->addWidget(titleBar_);
    layout->addWidget(toolBar_);
    layout->addWidget(views, 1);
    layout->addWidget(statusBar_);
    updateCheckTimer_->setObjectName(QStringLiteral("updateCheckTimer"));
    // Single shot: the automatic check starts one second after firstShow starts the timer, and
    // startUpdateCheck stops it.
    updateCheckTimer_->setSingleShot(true);
    updateCheckTimer_->setInterval(1000);
    connect(updateCheckTimer_, &QTimer::timeout, this, guarded([this] { startUpdateCheck(false); }));
    // The download's end carries whether the descriptor was stored.
    connect(download_, &DescriptorDownload::finished, this,
            guarded([this](bool stored) { descriptorDownloaded(stored); }));
    // Storing a new exam date refreshes the countdown at once.
    connect(examDate_.get(), &ExamDateWindow::examDateStored, this, guarded([this] { showCountdown(); }));
    // The window opens on the home panel with its button marked; view_ is set in firstShow.
    showView(homePanel_, "homeButton");
    showKeysOnF1(this);
    runOnFirstShow(this, [this] { firstShow(); });
}

MainWindow::~MainWindow() = default;

void MainWindow::buildTitleBar()
{
    auto *bar = new TitleBar(this, QStringLiteral("MainTitle.jpg"), kWidth, {934, 967, 998}, -1);
    titleBar_ = bar;
    maximizeButton_ = bar->maximizeButton();
    picture(bar, QStringLiteral("Logo.png"), {15, 7, 183, 23});
    subjectLabel_ = new QLabel(bar);
    subjectLabel_->setObjectName(QStringLiteral("subjectLabel"));
    subjectLabel_->move(203, 9);
    subjectLabel_->setFont(tahoma(12, true));
    subjectLabel_->setStyleSheet(QStringLiteral("color: white;"));
    // Clicks on the subject name reach the title bar beneath it.
    subjectLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(bar->minimizeButton(), &PictureButton::clicked, this, guarded([this] { minimize(); }));
    connect(maximizeButton_, &PictureButton::clicked, this, guarded([this] { toggleMaximized(); }));
    connect(bar->closeButton(), &PictureButton::clicked, this, guarded([this] { askToClose(); }));
}

void MainWindow::buildToolBar()
{
    toolBar_ = new QWidget(this);
    toolBar_->setObjectName(QStringLiteral("toolBar"));
    toolBar_->setFixedHeight(113);
    stretchedBackground(toolBar_, toolBar_->objectName(), QStringLiteral("MainTool.jpg"));
    // The home button takes the start focus.
    toolButton("homeButton", "首页", "ToolHome", [this] { showHome(); })->setFocus();
    toolButton("questionBankButton", "考试题库", "ToolQuestionBank", [this] {
        openQuestionBank();
    })->setToolTip(QStringLiteral("这是我的提示"));
    toolButton("outlineButton", "考试大纲", "ToolOutline", [this] { openOutline(); });
    toolButton("collectionsButton", "我的收藏", "ToolCollections",
               [this] { openCollections(CollectionKind::Collected); });
    toolButton("mockExamButton", "模拟考试", "ToolMockExam", [this] { openMockExam(); });
    toolButton("searchButton", "试题搜索", "ToolSearch", [this] { searchQuestions(); });
    toolButton("wrongAnswersButton", "错题集", "ToolWrongAnswers",
               [this] { openCollections(CollectionKind::WrongAnswers); });
    toolButton("updateButton", "软件升级", "ToolUpdate", [this] { checkForUpdate(); });
}

// The next button of the tool bar, 110 wide: `picture` + "_1.jpg" at rest,
// "_2.jpg" under the pointer, "_3.jpg" pressed and while its view is on show.
PictureButton *MainWindow::toolButton(const char *name, const char *word, const char *picture,
                                      std::function<void()> action)
{
    const QString file = QLatin1String(picture);
    auto *b = new PictureButton(toolBar_, QString::fromUtf8(word),
                                programFile(QStringLiteral("images/") + file + QStringLiteral("_1.jpg")));
    b->setObjectName(QLatin1String(name));
    b->setScaledContents(false);
    b->setAlignment(Qt::AlignCenter);
    // Each button starts where the previous one ended, 110 px further right each time.
    b->setGeometry(toolButtonLeft_, 0, 110, 113);
    toolButtonLeft_ += 110;
    // The picture to return to when the pointer leaves: the pressed one while the button is
    // current, else the resting one.
    const auto rest = [b, file] {
        return file + (b->isCurrent() ? QStringLiteral("_3.jpg") : QStringLiteral("_1.jpg"));
    };
    connect(b, &PictureButton::entered, b, guarded([b, file] { showPicture(file + QStringLiteral("_2.jpg"), b); }));
    connect(b, &PictureButton::pressed, b, guarded([b, file] { showPicture(file + QStringLiteral("_3.jpg"), b); }));
    connect(b, &PictureButton::left, b, guarded([b, rest] { showPicture(rest(), b); }));
    // Like the first picture, the marked one is left out quietly when missing.
    connect(b, &PictureButton::currentChanged, b,
            [b, rest] { b->load(programFile(QStringLiteral("images/") + rest())); });
    // Tool-bar actions run inside guarded, like every other handler of the window.
    connect(b, &PictureButton::clicked, this, guarded(std::move(action)));
    return b;
}

void MainWindow::buildViews(QWidget *views)
{
    auto *stack = new QVBoxLayout(views);
    stack->setContentsMargins(0, 0, 0, 0);
    homePanel_ = new HomePanel(views);
    outlineView_ = new OutlineView(data_, views);
    questionBankView_ = new QuestionBankView(data_, views);
    collectionsView_ = new CollectionsView(data_, views);
    // All four views share one layout; showView hides all but one, so only that one takes the
    // space.
    for (QWidget *view : {static_cast<QWidget *>(homePanel_), static_cast<QWidget *>(outlineView_),
                          static_cast<QWidget *>(questionBankView_), static_cast<QWidget *>(collectionsView_)})
        stack->addWidget(view);
    connect(questionBankView_, &QuestionBankView::practiceRequested, this,
            guarded([this](const ChapterRow &chapter) { openPractice(chapter); }));
    connectHomePanel();
}

void MainWindow::connectHomePanel()
{
    // Each home-panel signal leads to one method of this window, run inside guarded.
    const auto follow = [this](void (HomePanel::*request)(), void (MainWindow::*action)()) {
        connect(homePanel_, request, this, guarded([this, action] { (this->*action)(); }));
    };
    follow(&HomePanel::questionBankRequested, &MainWindow::openQuestionBank);
    follow(&HomePanel::notesRequested, &MainWindow::openNotes);
    follow(&HomePanel::backupRequested, &MainWindow::backUp);
    follow(&HomePanel::restoreRequested, &MainWindow::restore);
    follow(&HomePanel::studyStatsRequested, &MainWindow::openStudyStats);
    follow(&HomePanel::examDateRequested, &MainWindow::setExamDate);
}

// First show: right clicks off, the title, the countdown and the question count.
// An unreadable exam date is reported on its own, so that the question count
// and the update check still follow; a closed database stops at the title.
void MainWindow::firstShow()
{
    rightClicks_ = new RightClickFilter(this);
    // Installed on the application, so events of every window of the program pass through this
    // filter.
    qApp->installEventFilter(rightClicks_);
    showSubject();
    guard([this] { showCountdown(); });
    showQuestionCount();
    // view_ becomes Home only from here on; toggleMaximized reads it.
    view_ = MainView::Home;
    // The automatic check runs only when that setting is on.
    if (automaticUpdateCheckOn())
        updateCheckTimer_->start();
}

// The subject's name in the title bar, and its folder on the update server.
void MainWindow::showSubject()
{
    const Subject subject = readSubject(data_);
    // descriptorUrl_ stays empty until this succeeds; checkForUpdate calls this again when it is
    // empty.
    descriptorUrl_ = descriptorUrl(readSiteAddresses().updateBase, subject.updatePath);
    subjectLabel_->setText(subject.name);
    subjectLabel_->adjustSize();
}

void MainWindow::showCountdown()
{
    // Days from now to the planned exam date.
    homePanel_->showDaysLeft(countdownDays(plannedExamDate(data_), QDateTime::currentDateTime()));
}

void MainWindow::showQuestionCount()
{
    statusPanels_[0]->setText(QStringLiteral("正式版试题量：") + QString::number(totalQuestionCount(data_)));
}

// Exactly one view is visible, and the tool-bar button that shows it (none
// for the notes, which the home panel opens) is marked current.
void MainWindow::showView(QWidget *view, const char *toolButton)
{
    // Passing a view that is none of the four would hide them all.
    for (QWidget *each : {static_cast<QWidget *>(homePanel_), static_cast<QWidget *>(outlineView_),
                          static_cast<QWidget *>(questionBankView_), static_cast<QWidget *>(collectionsView_)})
        each->setVisible(each == view);
    for (PictureButton *b : toolBar_->findChildren<PictureButton *>())
        b->setCurrent(toolButton && b->objectName() == QLatin1String(toolButton));
}

// Leaving for another view: the scratch query closes and the collections
// page empties.
void MainWindow::leaveView()
{
    // openNotes and showHome do not call this, so the scratch query and the collections page stay
    // as they were there.
    data_.scratch.close();
    collectionsView_->clearPage();
}

void MainWindow::showHome()
{
    // Home cannot be maximized (toggleMaximized refuses), so going home first restores the normal
    // size.
    if (isMaximized())
        setFrameMaximized(this, false);
    view_ = MainView::Home;
    showView(homePanel_, "homeButton");
}

void MainWindow::openQuestionBank()
{
    leaveView();
    view_ = MainView::QuestionBank;
    showView(questionBankView_, "questionBankButton");
    questionBankView_->open();
}

void MainWindow::openOutline()
{
    leaveView();
    // view_ is left as it was.
    showView(outlineView_, "outlineButton");
    outlineView_->open();
}

void MainWindow::openCollections(CollectionKind collection)
{
    leaveView();
    // The view code is the collection's own code.
    view_ = MainView(code(collection));
    showView(collectionsView_, toolButtonOf(collection));
    collectionsView_->showCollection(collection);
}

void MainWindow::openNotes()
{
    view_ = MainView::Notes;
    showView(collectionsView_, toolButtonOf(CollectionKind::Notes));
    collectionsView_->showCollection(CollectionKind::Notes);
}

void MainWindow::searchQuestions()
{
    leaveView();
    view_ = MainView::SearchResults;
    showView(collectionsView_, toolButtonOf(CollectionKind::SearchResults));
    // The search results are shown however the search window closes; its result is ignored.
    runModal(search_.get(), this, [this](int) { collectionsView_->showCollection(CollectionKind::SearchResults); });
}

void MainWindow::openMockExam()
{
    // One login window is reused and brought to the front each time.
    examLogin_->show();
    examLogin_->raise();
    examLogin_->activateWindow();
}

void MainWindow::openPractice(const ChapterRow &chapter, const QVector<QuestionRef> &questions,
                              const QStringList &notes)
{
    // Each call makes a new practice window, given the status panel's question-count text.
    auto *window = new PracticeWindow(data_, chapter, statusPanels_[0]->text(), questions, notes);
    cascadeOverOthers(window);
    window->show();
}

void MainWindow::openStudyStats()
{
    // Made once, parented to this window, with its connections; later calls only show it.
    if (!studyStats_) {
        studyStats_ = new StudyStatsWindow(data_, this);
        connect(studyStats_, &StudyStatsWindow::chapterChosen, this,
                guarded([this](qint64 treeId) { openPractice(chapterRow(data_, treeId)); }));
        connect(studyStats_, &StudyStatsWindow::retestChosen, this,
                guarded([this](const QVector<QuestionRef> &questions, const QStringList &sources) {
                    // The practice window gets a chapter row built here, titled 错题重练 and sized to
                    // the question list, with the sources passed as notes.
                    openPractice({0, QStringLiteral("错题重练"), std::nullopt, questions.size()}, questions, sources);
                }));
        connect(studyStats_, &StudyStatsWindow::reviewChosen, this,
                guarded([this](const QVector<QuestionRef> &questions) {
                    openPractice({0, QStringLiteral("今日复习"), std::nullopt, questions.size()}, questions);
                }));
    }
    studyStats_->show();
    studyStats_->raise();
    studyStats_->activateWindow();
}

void MainWindow::backUp() { runModal(backup_.get(), this); }

void MainWindow::restore()
{
    // Only an accepted restore reloads the window's data.
    runModal(restore_.get(), this, [this](int result) {
        if (result == QDialog::Accepted)
            databaseRestored();
    });
}

void MainWindow::setExamDate() { runModal(examDate_.get(), this); }

// After a restore: the trees, the title, the countdown and the question
// count show the restored database.
void MainWindow::databaseRestored()
{
    // Everything read from the database at start is read again: both trees, the title, the
    // countdown and the question count.
    outlineView_->reload();
    questionBankView_->reload();
    showSubject();
    showCountdown();
    showQuestionCount();
}

// The download runs in the background; its end is descriptorDownloaded.
void MainWindow::startUpdateCheck(bool asked)
{
    // Stopping the timer keeps a pending automatic check from starting a second download after a
    // manual one.
    updateCheckTimer_->stop();
    updateAsked_ = asked;
    download_->start(descriptorUrl_, downloadedDescriptorPath());
}

// The automatic check speaks only of an update; the one the user asked for
// also says that there is none, or why the check failed.
void MainWindow::descriptorDownloaded(bool stored)
{
    // Read and reset together, so later automatic checks stay quiet even when this one returns
    // early.
    const bool asked = std::exchange(updateAsked_, false);
    if (!stored) {
        if (asked)
            showInfo(QStringLiteral("检查更新失败：%1。\n请检查网络连接，稍后再试。").arg(download_->failure()));
        return;
    }
    // With an update, the asked check shows it through showInfo, the automatic one as a plain
    // message titled 信息; both then start the updater.
    if (updateOffered()) {
        if (asked)
            showInfo(newerVersionMessage());
        else
            showPlainMessage(newerVersionMessage(), QStringLiteral("信息"));
        startUpdater();
        return;
    }
    if (!asked)
        return;
    // No update but an unreadable descriptor date is reported as a failed check, not as being up
    // to date.
    if (!descriptorDate(downloadedDescriptorPath(), QDate::currentDate()).isValid())
        showInfo(QStringLiteral("检查更新失败：更新服务器上的版本日期无法识别。\n请稍后再试，或联系在线客服。"));
    else
        showInfo(QStringLiteral("已经是最新版本"));
}

void MainWindow::checkForUpdate()
{
    // Only the manual check tests the network first; the automatic one starts without it.
    if (!networkConnected_()) {
        showInfo(QStringLiteral("请检查网络连接"));
        return;
    }
    if (descriptorUrl_.isEmpty())
        showSubject();
    startUpdateCheck(true);
}

void MainWindow::minimize() { minimizeApplication(); }

void MainWindow::toggleMaximized()
{
    if (view_ == MainView::Home) {
        showInfo(QStringLiteral("首页不允许最大化！"));
        return;
    }
    // Flips between maximized and normal and swaps the button picture to match.
    const bool maximize = !isMaximized();
    setFrameMaximized(this, maximize);
    showPicture(maximize ? QStringLiteral("max2.png") : QStringLiteral("max1.png"), maximizeButton_);
}

void MainWindow::askToClose()
{
    // Any answer but 1 keeps the window open.
    if (askOkCancel(QStringLiteral("确定退出系统？")) != 1)
        return;
    // The window is only hidden, not closed; endRun lets showAndWait return.
    hide();
    endRun();
}

// The window's own loop, as a modal show runs it. It blocks no window: the
// splash is hidden by then, and the practice windows opened from this one
// must take input beside it.
void MainWindow::showAndWait()
{
    show();
    QEventLoop loop;
    // runLoop_ points at this stack loop only while it runs, so an endRun after return does
    // nothing.
    runLoop_ = &loop;
    loop.exec();
    runLoop_ = nullptr;
}

void MainWindow::endRun()
{
    if (runLoop_)
        runLoop_->quit();
}

// Closing from outside the program (Alt+F4, the task bar) asks as the close
// picture does; the program's own close goes ahead.
void MainWindow::closeEvent(QCloseEvent *e)
{
    // Window-system closes are refused and the question is asked from a zero timer, after this
    // event has been handled; askToClose then hides the window and ends the loop without closing
    // it.
    if (e->spontaneous()) {
        e->ignore();
        QTimer::singleShot(0, this, guarded([this] { askToClose(); }));
        return;
    }
    // A close from the program itself is not spontaneous: it proceeds and ends the loop.
    QWidget::closeEvent(e);
    endRun();
}

}  // namespace lc
