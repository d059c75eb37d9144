#include "mainwin/MainWindow.h"
#include "backup/DataFileWindows.h"
#include "base/ProgramFolder.h"
#include "browser/LoadPage.h"
#include "browser/WebBrowser.h"
#include "exam/ExamLoginWindow.h"
#include "mainwin/CollectionsView.h"
#include "mainwin/DataTree.h"
#include "mainwin/MainLogic.h"
#include "mainwin/QuestionBank.h"
#include "mainwin/RightClickFilter.h"
#include "mainwin/SiteAddresses.h"
#include "mainwin/UpdateCheck.h"
#include "mainwin/UpdateNetwork.h"
#include "practice/PageCommand.h"
#include "practice/PracticeWindow.h"
#include "questions/QuestionCommands.h"
#include "render/PracticePage.h"
#include "render/QuestionPages.h"
#include "search/SearchWindow.h"
#include "shell/Dialogs.h"
#include "shell/ErrorGuard.h"
#include "shell/Frame.h"
#include "shell/ModalWindow.h"
#include "shell/PictureButton.h"
#include "shell/QueryGrid.h"
#include "shell/TitleBar.h"
#include "store/DataModule.h"
#include "study/ExamDate.h"
#include "study/ExamDateWindow.h"
#include "study/StudyStatsWindow.h"
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace lc {

namespace {

constexpr int kWidth = 1033, kHeight = 706;
constexpr int kCountdownMinWidth = 28;

// Opens an address with the desktop's handler (web browser, chat client); a
// missing handler is not reported.
void openAddress(const QString &address) { QDesktopServices::openUrl(QUrl(address)); }

QIcon treePicture(int index) { return QIcon(programFile(QStringLiteral("images/Tree%1.png").arg(index))); }

// The outline and question-bank trees: levels 1 and 2 with picture 2, the
// selected node with picture 3, the top level with the default picture.
const TreePictures &browsingPictures()
{
    static const TreePictures pictures{{treePicture(0), treePicture(2), treePicture(2), treePicture(0)},
                                       treePicture(3)};
    return pictures;
}

// The collections tree: level n with picture n, the selected node without
// a picture, the top level with the default picture.
const TreePictures &collectionPictures()
{
    static const TreePictures pictures{{treePicture(0), treePicture(1), treePicture(2), treePicture(3)}, QIcon()};
    return pictures;
}

DataTree *tree(TreeFields fields, const TreePictures &pictures)
{
    auto *t = new DataTree(nullptr, std::move(fields), pictures);
    t->setIndentation(19);
    t->setFrameShape(QFrame::NoFrame);
    t->setMouseTracking(true);
    QFont f;
    f.setFamilies({QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC")});
    f.setPixelSize(16);
    t->setFont(f);
    t->setStyleSheet(QStringLiteral("QTreeWidget { background: white; color: black; }"
                                    "QTreeWidget::item { padding: 3px 0; }"
                                    "QTreeWidget::item:hover { background: #e3f2fd; }"
                                    "QTreeWidget::item:selected { background: #cce7f5; color: black; }"));
    return t;
}

// A panel of the content area: a tree on the left, a splitter, the view.
QWidget *treePanel(QWidget *parent, DataTree *tree, QWidget *view)
{
    auto *panel = new QWidget(parent);
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *splitter = new QSplitter(Qt::Horizontal, panel);
    splitter->addWidget(tree);
    splitter->addWidget(view);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({256, 777});  // the tree starts 256 wide; the splitter widens it
    layout->addWidget(splitter);
    return panel;
}

QueryGrid *chapterGrid(DataModule &data)
{
    auto *grid =
        new QueryGrid([&data]() { return &data.chapterList; },
                      {{QStringLiteral("chapters"), QStringLiteral("章节"), 88, Qt::AlignLeft},
                       {QStringLiteral("TREE_TITLE"), QStringLiteral("标题"), 548, Qt::AlignLeft, Qt::AlignHCenter},
                       {QStringLiteral("problem_count"), QStringLiteral("总题数"), 110, Qt::AlignHCenter}});
    grid->setFont(tahoma(13));
    grid->horizontalHeader()->setFont(tahoma(16));
    grid->setStyleSheet(QStringLiteral("QTableView { selection-background-color: #21aff3; selection-color: white; }"));
    grid->verticalHeader()->setDefaultSectionSize(28);
    return grid;
}

}  // namespace

MainWindow::MainWindow(DataModule &data)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Window), networkConnected(networkIsConnected), data_(data),
      download_(new DescriptorDownload(this)), examLogin_(std::make_unique<ExamLoginWindow>(data)),
      search_(std::make_unique<SearchWindow>(data)), backup_(std::make_unique<BackupWindow>(data)),
      restore_(std::make_unique<RestoreWindow>(data)), examDate_(std::make_unique<ExamDateWindow>(data, this))
{
    setObjectName(QStringLiteral("Frm_Main"));
    setWindowTitle(QStringLiteral("岚川考典"));
    setFont(tahoma(11));
    fixFrameSize(this, {kWidth, kHeight});

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildTitleBar();
    buildToolBar();
    buildContent();
    Pnl_Bottom = statusBar(this, StatusPanels);
    layout->addWidget(rzpnlTop);
    layout->addWidget(pnlTool);
    layout->addWidget(content_, 1);
    layout->addWidget(Pnl_Bottom);
    Timer2 = new QTimer(this);
    Timer2->setSingleShot(true);
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, guarded([this] { Timer2Timer(); }));
    connect(download_, &DescriptorDownload::finished, this,
            guarded([this](bool stored) { descriptorDownloaded(stored); }));
    connect(examDate_.get(), &ExamDateWindow::examDateStored, this, guarded([this] { showCountdown(); }));
    FormCreate();
    runOnFirstShow(this, [this] { FormShow(); });
}

MainWindow::~MainWindow() = default;

void MainWindow::buildTitleBar()
{
    auto *bar = new TitleBar(this, QStringLiteral("MainTitle.jpg"), kWidth, {934, 967, 998}, -1);
    rzpnlTop = bar;
    imgMin = bar->minimizeButton();
    imgMax = bar->maximizeButton();
    imgClose = bar->closeButton();
    picture(rzpnlTop, QStringLiteral("Logo.png"), {15, 7, 183, 23});
    Label1 = new QLabel(rzpnlTop);
    Label1->move(203, 9);
    Label1->setFont(tahoma(12, true));
    Label1->setStyleSheet(QStringLiteral("color: white;"));
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(imgMin, &PictureButton::clicked, this, guarded([this] { imgMinClick(); }));
    connect(imgMax, &PictureButton::clicked, this, guarded([this] { imgMaxClick(); }));
    connect(imgClose, &PictureButton::clicked, this, guarded([this] { imgCloseClick(); }));
}

void MainWindow::buildToolBar()
{
    pnlTool = new QWidget(this);
    pnlTool->setFixedHeight(113);
    stretchedBackground(pnlTool, QStringLiteral("pnlTool"), QStringLiteral("MainTool.jpg"));
    int left = 0;
    auto next = [&](const char *name, const char *word, const char *picture) {
        PictureButton *b = toolButton(QLatin1String(name), QString::fromUtf8(word), QLatin1String(picture), left);
        left += 110;
        return b;
    };
    Img_HomePage = next("Img_HomePage", "首页", "ToolHome");
    Img_KaoSTK = next("Img_KaoSTK", "考试题库", "ToolQuestionBank");
    Img_KaoSTK->setToolTip(QStringLiteral("这是我的提示"));
    Img_KaoSTG = next("Img_KaoSTG", "考试大纲", "ToolOutline");
    Img_MySC = next("Img_MySC", "我的收藏", "ToolCollections");
    ImgPeopleMachine = next("ImgPeopleMachine", "模拟考试", "ToolMockExam");
    Img_ProblemSearch = next("Img_ProblemSearch", "试题搜索", "ToolSearch");
    Img_ErrorProblem = next("Img_ErrorProblem", "错题集", "ToolWrongAnswers");
    Img_SoftUpdate = next("Img_SoftUpdate", "软件升级", "ToolUpdate");
    connect(Img_HomePage, &PictureButton::clicked, this, guarded([this] { Img_HomePageClick(); }));
    connect(Img_KaoSTK, &PictureButton::clicked, this, guarded([this] { Img_KaoSTKClick(); }));
    connect(Img_KaoSTG, &PictureButton::clicked, this, guarded([this] { Img_KaoSTGClick(); }));
    connect(ImgPeopleMachine, &PictureButton::clicked, this, guarded([this] { ImgPeopleMachineClick(); }));
    connect(Img_SoftUpdate, &PictureButton::clicked, this, guarded([this] { Img_SoftUpdateClick(); }));
    connect(Img_MySC, &PictureButton::clicked, this, guarded([this] { Img_MySCClick(); }));
    connect(Img_ProblemSearch, &PictureButton::clicked, this, guarded([this] { Img_ProblemSearchClick(); }));
    connect(Img_ErrorProblem, &PictureButton::clicked, this, guarded([this] { Img_ErrorProblemClick(); }));
}

PictureButton *MainWindow::toolButton(const QString &name, const QString &word, const QString &picture, int left)
{
    auto *b =
        new PictureButton(pnlTool, word, programFile(QStringLiteral("images/") + picture + QStringLiteral("_1.jpg")));
    b->setObjectName(name);
    b->setScaledContents(false);
    b->setAlignment(Qt::AlignCenter);
    b->setGeometry(left, 0, 110, 113);
    swapPictures(b, picture + QStringLiteral("_2.jpg"), picture + QStringLiteral("_3.jpg"),
                 picture + QStringLiteral("_1.jpg"));
    return b;
}

void MainWindow::buildContent()
{
    content_ = new QWidget(this);
    auto *stack = new QVBoxLayout(content_);
    stack->setContentsMargins(0, 0, 0, 0);
    buildHomePanel();
    WebBrowser1 = new WebBrowser;
    dxDBTreeView1 =
        tree({QStringLiteral("OUTLINE_ID"), QStringLiteral("ICO_OUTLINE_ID"), QStringLiteral("OUTLINE_TITLE")},
             browsingPictures());
    rzpnlKaoSDG = treePanel(content_, dxDBTreeView1, WebBrowser1);
    CRDBGrid1 = chapterGrid(data_);
    const TreeFields questionTree{QStringLiteral("TREE_ID"), QStringLiteral("ICO_TREE_ID"),
                                  QStringLiteral("TREE_TITLE")};
    dxDBTreeView2 = tree(questionTree, browsingPictures());
    rzpnlKaoSProblem = treePanel(content_, dxDBTreeView2, CRDBGrid1);
    wb2 = new WebBrowser;
    dxDBTreeView3 = tree(questionTree, collectionPictures());
    rzpnlCommon = treePanel(content_, dxDBTreeView3, wb2);
    connect(dxDBTreeView1, &QTreeWidget::itemClicked, this, guarded([this] { dxDBTreeView1Click(); }));
    connect(dxDBTreeView2, &QTreeWidget::itemClicked, this, guarded([this] { dxDBTreeView2Click(); }));
    connect(CRDBGrid1, &QTableView::doubleClicked, this, guarded([this] { CRDBGrid1DblClick(); }));
    connect(dxDBTreeView3, &QTreeWidget::itemClicked, this, guarded([this] { dxDBTreeView3Click(); }));
    connect(wb2, &WebBrowser::beforeNavigate, this,
            [this](const QUrl &url, bool *cancel) { guard([&] { wb2BeforeNavigate2(url, cancel); }); });
    for (QWidget *panel : {rzpnlMain_Home, rzpnlKaoSDG, rzpnlKaoSProblem, rzpnlCommon})
        stack->addWidget(panel);
}

void MainWindow::buildHomePanel()
{
    rzpnlMain_Home = new QWidget(content_);
    stretchedBackground(rzpnlMain_Home, QStringLiteral("rzpnlMain_Home"), QStringLiteral("HomeBack.jpg"));
    auto button = [this](const char *name, const char *word, const char *file, const QRect &place) {
        auto *b = new PictureButton(rzpnlMain_Home, QString::fromUtf8(word),
                                    programFile(QStringLiteral("images/") + QLatin1String(file)));
        b->setObjectName(QLatin1String(name));
        b->setGeometry(place);
        return b;
    };
    on_line_problem = button("on_line_problem", "在线题库", "HomeOnlineBank.png", {752, 49, 206, 35});
    Img_phone = button("Img_phone", "官方网站", "HomeWebsite.png", {752, 126, 206, 35});
    img_study_notes = button("img_study_notes", "学习笔记", "HomeNotes.png", {752, 204, 206, 35});
    Image1 = button("Image1", "数据备份", "HomeBackup.png", {752, 282, 206, 35});
    Image12 = button("Image12", "数据恢复", "HomeRestore.png", {752, 360, 206, 35});
    img_study_stats = button("img_study_stats", "学习统计", "HomeStudyStats.png", {752, 438, 206, 35});
    Image14 = button("Image14", "访问官网", "HomeVisitSite.png", {598, 185, 82, 26});
    Image15 = button("Image15", "在线客服", "HomeSupportChat.png", {598, 225, 82, 26});
    Img_Mnks = button("Img_Mnks", "进入题库练习", "HomePractise.png", {319, 329, 261, 68});
    Image10 = button("Image10", "数据备份", "HomeLine.png", {245, 102, 485, 1});
    Image17 = button("Image17", "数据备份", "HomeLine.png", {245, 148, 485, 1});

    picture(rzpnlMain_Home, QStringLiteral("HomeWords.png"))->move(244, 62);
    Image13 = picture(rzpnlMain_Home, QStringLiteral("HomeDays.png"));
    Image13->move(426, 62);
    picture(rzpnlMain_Home, QStringLiteral("HomeDecoration.png"))->move(46, 20);
    picture(rzpnlMain_Home, QStringLiteral("HomeSiteRow.png"))->move(231, 185);
    picture(rzpnlMain_Home, QStringLiteral("HomeHotlineRow.png"))->move(231, 230);
    const QString shadow = QStringLiteral("color: #696969; background: transparent;");
    const QString setDate = QStringLiteral("在这里设置[考试]天数");
    Label2 = new PictureButton(rzpnlMain_Home, setDate);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setText(setDate);
    Label2->setCursor(Qt::ArrowCursor);
    Label2->setFont(tahoma(11));
    Label2->setStyleSheet(shadow);
    Label2->move(244, 118);
    Label2->adjustSize();
    lbl_showDate = new QLabel(QStringLiteral("0"), rzpnlMain_Home);
    lbl_showDate->setFont(tahoma(19));
    lbl_showDate->setStyleSheet(shadow);
    lbl_showDate->setGeometry(398, 62, kCountdownMinWidth, 30);
    lbl_showDate->setAlignment(Qt::AlignCenter);
    connectHomePanel();
}

void MainWindow::connectHomePanel()
{
    const struct {
        PictureButton *control;
        void (MainWindow::*handler)();
    } entries[] = {
        {Img_Mnks, &MainWindow::Img_KaoSTKClick},
        {img_study_notes, &MainWindow::img_study_notesClick},
        {on_line_problem, &MainWindow::on_line_problemClick},
        {Img_phone, &MainWindow::Img_phoneClick},
        {Image1, &MainWindow::Image1Click},
        {Image10, &MainWindow::Image1Click},
        {Image17, &MainWindow::Image1Click},
        {Image12, &MainWindow::Image12Click},
        {img_study_stats, &MainWindow::img_study_statsClick},
        {Image14, &MainWindow::Image14Click},
        {Image15, &MainWindow::Image15Click},
        {Label2, &MainWindow::Label2Click},
    };
    for (const auto &e : entries)
        connect(e.control, &PictureButton::clicked, this, guarded([this, h = e.handler] { (this->*h)(); }));
}

void MainWindow::FormCreate()
{
    hideAllPanel();
    showPanel(rzpnlMain_Home);
}

// First show: right clicks off, the title, the countdown and the question count.
// An unreadable exam date is reported on its own, so that the question count
// and the update check still follow; a closed database stops at the title.
void MainWindow::FormShow()
{
    rightClicks_ = new RightClickFilter(this);
    qApp->installEventFilter(rightClicks_);
    showSubject();
    guard([this] { showCountdown(); });
    showQuestionCount();
    main_function_type = MainView::Home;
    Timer2->start();
}

// The subject's name in the title bar, and its folder on the update server.
void MainWindow::showSubject()
{
    const Subject kemu = readSubject(data_);
    sChkURL = descriptorUrl(readSiteAddresses().updateBase, kemu.updatePath);
    Label1->setText(kemu.name);
    Label1->adjustSize();
}

void MainWindow::showCountdown()
{
    lbl_showDate->setText(QString::number(countdownDays(plannedExamDate(data_), QDateTime::currentDateTime())));
    lbl_showDate->resize(qMax(kCountdownMinWidth, lbl_showDate->sizeHint().width()), lbl_showDate->height());
    Image13->move(lbl_showDate->geometry().right() + 1, Image13->y());
}

void MainWindow::showQuestionCount()
{
    StatusPanels[0]->setText(QStringLiteral("正式版试题量：") + QString::number(totalQuestionCount(data_)));
}

void MainWindow::hideAllPanel()
{
    for (QWidget *panel : {rzpnlMain_Home, rzpnlKaoSDG, rzpnlKaoSProblem, rzpnlCommon})
        panel->hide();
}

void MainWindow::showPanel(QWidget *panel)
{
    hideAllPanel();
    panel->show();
}

void MainWindow::initPanel()
{
    data_.scratch.close();
    loadPage(wb2, QString());
    shownChapter_.reset();
}

void MainWindow::Img_HomePageClick()
{
    if (isMaximized())
        setFrameMaximized(this, false);
    main_function_type = MainView::Home;
    showPanel(rzpnlMain_Home);
}

void MainWindow::Img_KaoSTKClick()
{
    initPanel();
    main_function_type = MainView::QuestionBank;
    showPanel(rzpnlKaoSProblem);
    dxDBTreeView2->fill(data_.questionSetTree);
    dxDBTreeView2->collapseAndSelect({0, 1}, 1);
    dxDBTreeView2Click();
}

// The exam's login screen, not modal.
void MainWindow::ImgPeopleMachineClick()
{
    examLogin_->show();
    examLogin_->raise();
    examLogin_->activateWindow();
}

void MainWindow::Img_KaoSTGClick()
{
    initPanel();
    showPanel(rzpnlKaoSDG);
    Query &outline = data_.outlineTree;
    dxDBTreeView1->fill(outline);
    if (outline.isEmpty())
        return;
    dxDBTreeView1->collapseAndSelect({0, 1}, 1);
    dxDBTreeView1Click();
}

// An outline leaf shows its text; a node with children keeps the page.
void MainWindow::dxDBTreeView1Click()
{
    const int row = dxDBTreeView1->selectedRow();
    if (row < 0 || dxDBTreeView1->selectedHasChildren())
        return;
    data_.outlineTree.setRecNo(row);
    loadPage(WebBrowser1, data_.outlineText.asString(QStringLiteral("OUTLINE_VALUE_STR")));
}

// A question set lists its chapters with their question counts.
void MainWindow::dxDBTreeView2Click()
{
    QCoreApplication::processEvents();
    const int row = dxDBTreeView2->selectedRow();
    if (row < 0 || dxDBTreeView2->selectedHasChildren())
        return;
    Query &sets = data_.questionSetTree;
    sets.setRecNo(row);
    const qint64 questionSet = sets.asInt(QStringLiteral("TREE_ID"));
    try {
        rebuildChapterList(data_, questionSet);
    } catch (...) {
        CRDBGrid1->refresh();
        throw;
    }
    CRDBGrid1->refresh();
}

// Opens another practice window on the chapter of the grid's current row;
// none while the grid has no row.
void MainWindow::CRDBGrid1DblClick()
{
    ChapterRow chapter;
    if (!currentChapter(data_, chapter))
        return;
    openPractice(chapter);
}

void MainWindow::openPractice(const ChapterRow &chapter, const QVector<QuestionRef> &questions)
{
    auto *window = new PracticeWindow(data_, chapter, StatusPanels[0]->text(), questions);
    window->show();
}

void MainWindow::img_study_statsClick()
{
    if (!studyStats_) {
        studyStats_ = new StudyStatsWindow(data_, this);
        connect(studyStats_, &StudyStatsWindow::chapterChosen, this,
                guarded([this](qint64 treeId) { openPractice(chapterRow(data_, treeId)); }));
        connect(studyStats_, &StudyStatsWindow::retestChosen, this,
                guarded([this](const QVector<QuestionRef> &questions) {
                    openPractice({0, QStringLiteral("错题重练"), std::nullopt, questions.size()}, questions);
                }));
    }
    studyStats_->show();
    studyStats_->raise();
    studyStats_->activateWindow();
}

void MainWindow::Img_MySCClick() { enterCollection(CollectionKind::Collected); }
void MainWindow::Img_ErrorProblemClick() { enterCollection(CollectionKind::WrongAnswers); }

// The notes keep the page last shown until a chapter is chosen.
void MainWindow::img_study_notesClick()
{
    main_function_type = MainView::Notes;
    showPanel(rzpnlCommon);
    showCollectionTree(CollectionKind::Notes);
}

void MainWindow::enterCollection(CollectionKind collection)
{
    initPanel();
    main_function_type = MainView(code(collection));
    showPanel(rzpnlCommon);
    showCollectionTree(collection);
}

// The search window first; whatever was done there, its results afterwards.
void MainWindow::Img_ProblemSearchClick()
{
    initPanel();
    main_function_type = MainView::SearchResults;
    showPanel(rzpnlCommon);
    initPanel();
    runModal(search_.get(), this, [this](int) { showCollectionTree(CollectionKind::SearchResults); });
}

// The tree of a collection; an empty one is disabled and, but for the wrong
// answers, says so.
void MainWindow::showCollectionTree(CollectionKind collection)
{
    const bool any = openCollectionTree(data_, collection);
    dxDBTreeView3->fill(data_.collectionTree);
    dxDBTreeView3->setEnabled(any);
    if (!any && !emptyCollectionMessage(collection).isEmpty())
        showInfo(emptyCollectionMessage(collection));
}

// A chapter shows its questions of the collection in view; a chapter of a
// kind without a page leaves the page as it is. A page that cannot be built
// is reported as an empty collection.
void MainWindow::dxDBTreeView3Click()
{
    const int row = dxDBTreeView3->selectedRow();
    const std::optional<CollectionKind> collection = collectionKind(int(main_function_type));
    if (row < 0 || dxDBTreeView3->selectedHasChildren() || !collection)
        return;
    ChapterRow chapter;
    std::optional<QString> page;
    try {
        chapter = collectionChapter(data_, row);
        if (chapter.kind)
            page = collectionFragment(data_, *chapter.kind, QString::number(chapter.treeId), *collection);
    } catch (const std::exception &) {
        showPlainMessage(QStringLiteral("无收藏！"));
        return;
    }
    if (!page)
        return;
    loadPage(wb2, *page);
    shownChapter_ = chapter;
}

void MainWindow::wb2BeforeNavigate2(const QUrl &url, bool *cancel)
{
    const PageCommand command = parsePageCommand(url);
    *cancel = true;
    if (command.word == PageCommand::NotACommand) {
        QDesktopServices::openUrl(url);  // a link in a question's text
        return;
    }
    const std::optional<QuestionRef> question = questionOfPage(command.levelId);
    if (command.word == PageCommand::Ignored || !question)
        return;
    switch (command.word) {
    case PageCommand::Collect: collectOrUncollect(data_, wb2, *question); break;
    case PageCommand::Feedback:
        Error_Problem_Id = QString::number(question->levelId);
        openFeedback(data_, *question, this);
        break;
    case PageCommand::Note:
        Error_Problem_Id = QString::number(question->levelId);
        openNotes(data_, wb2, *question);
        break;
    default: break;  // the view's pages send no answers
    }
}

// A question of the chapter whose page is shown, with that chapter's kind;
// none for a question of another chapter.
std::optional<QuestionRef> MainWindow::questionOfPage(qint64 levelId) const
{
    if (!shownChapter_ || !shownChapter_->kind
        || !onPracticePage(data_, *shownChapter_->kind, shownChapter_->treeId, levelId))
        return std::nullopt;
    return QuestionRef{levelId, *shownChapter_->kind, shownChapter_->treeId};
}

void MainWindow::Image1Click() { runModal(backup_.get(), this); }

void MainWindow::Image12Click()
{
    runModal(restore_.get(), this, [this](int result) {
        if (result == QDialog::Accepted)
            databaseRestored();
    });
}

void MainWindow::Label2Click() { runModal(examDate_.get(), this); }

void MainWindow::databaseRestored()
{
    dxDBTreeView1->fill(data_.outlineTree);
    dxDBTreeView2->fill(data_.questionSetTree);
    CRDBGrid1->refresh();
    showSubject();
    showCountdown();
    showQuestionCount();
}

void MainWindow::Img_phoneClick() { openAddress(readSiteAddresses().homePage); }
void MainWindow::Image14Click() { openAddress(readSiteAddresses().homePage); }
void MainWindow::on_line_problemClick() { openAddress(readSiteAddresses().onlineQuestions); }
void MainWindow::Image15Click() { openAddress(readSiteAddresses().supportChat); }

// The download runs in the background; its end is descriptorDownloaded.
void MainWindow::Timer2Timer()
{
    Timer2->stop();
    download_->start(sChkURL, downloadedDescriptorPath());
}

// A failed download stays silent.
void MainWindow::descriptorDownloaded(bool stored)
{
    if (!stored || !updateOffered())
        return;
    showPlainMessage(QStringLiteral("软件需要更新"), QStringLiteral("信息"));
    startUpdater();
}

// Compares the descriptor the automatic check left; nothing is downloaded.
void MainWindow::Img_SoftUpdateClick()
{
    if (!networkConnected()) {
        showInfo(QStringLiteral("请检查网络连接"));
        return;
    }
    if (!updateOffered()) {
        showInfo(QStringLiteral("已经是最新版本"));
        return;
    }
    showInfo(QStringLiteral("软件需要更新"));
    startUpdater();
}

void MainWindow::imgMinClick() { minimizeApplication(); }

void MainWindow::imgMaxClick()
{
    if (main_function_type == MainView::Home) {
        showInfo(QStringLiteral("首页不允许最大化！"));
        return;
    }
    const bool maximize = !isMaximized();
    setFrameMaximized(this, maximize);
    showPicture(maximize ? QStringLiteral("max2.png") : QStringLiteral("max1.png"), imgMax);
}

void MainWindow::imgCloseClick()
{
    if (askOkCancel(QStringLiteral("确定退出系统？")) != 1)
        return;
    hide();
    endModal();
}

// The window's own loop, as a modal show runs it. It blocks no window: the
// splash is hidden by then, and the practice windows opened from this one
// must take input beside it.
void MainWindow::ShowModal()
{
    show();
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec();
    modalLoop_ = nullptr;
}

void MainWindow::endModal()
{
    if (modalLoop_)
        modalLoop_->quit();
}

void MainWindow::closeEvent(QCloseEvent *e)
{
    QWidget::closeEvent(e);
    endModal();
}

}  // namespace lc
