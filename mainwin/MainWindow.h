#pragma once
#include "base/Domain.h"
#include <QPointer>
#include <QVector>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QEventLoop;
class QLabel;
class QTimer;
class QUrl;

namespace lc {

class BackupWindow;
class DataModule;
class DataTree;
class ExamDateWindow;
class ExamLoginWindow;
class RestoreWindow;
class SearchWindow;
class DescriptorDownload;
class PictureButton;
class QueryGrid;
class RightClickFilter;
class StudyStatsWindow;
class WebBrowser;

// The main window: a frameless window with its own title bar, a tool bar of
// picture buttons, one content panel at a time and a status bar.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(DataModule &data);
    ~MainWindow() override;

    // Shows the window modally; returns when the window has ended its run.
    void ShowModal();

    // The view the user is in, read by the other windows.
    MainView main_function_type = MainView::Home;
    // The question the notes or error-feedback window works on when opened
    // from the collections view.
    QString Error_Problem_Id;

    // Title bar.
    QWidget *rzpnlTop;
    QLabel *Label1;
    PictureButton *imgMin, *imgMax, *imgClose;
    // Tool bar.
    QWidget *pnlTool;
    PictureButton *Img_HomePage, *Img_KaoSTK, *Img_KaoSTG, *Img_MySC, *ImgPeopleMachine, *Img_ProblemSearch,
        *Img_ErrorProblem, *Img_SoftUpdate;
    // Content panels, exactly one visible.
    QWidget *rzpnlMain_Home, *rzpnlKaoSDG, *rzpnlKaoSProblem, *rzpnlCommon;
    DataTree *dxDBTreeView1, *dxDBTreeView2, *dxDBTreeView3;
    WebBrowser *WebBrowser1, *wb2;
    QueryGrid *CRDBGrid1;
    // Home panel.
    PictureButton *on_line_problem, *Img_phone, *img_study_notes, *Image1, *Image12, *Image14, *Image15, *Img_Mnks,
        *Image10, *Image17, *img_study_stats;
    PictureButton *Label2;
    QLabel *lbl_showDate, *Image13;  // the countdown and the word after it
    // Bottom bar with the four status panels.
    QWidget *Pnl_Bottom;
    QLabel *StatusPanels[4];

    // The address of the update descriptor, set at first show, and the
    // one-shot timer of the automatic update check.
    QString sChkURL;
    QTimer *Timer2;
    // Whether the system reports a network connection (replaceable in tests).
    std::function<bool()> networkConnected;

    void hideAllPanel();
    void initPanel();
    void showPanel(QWidget *panel);

    // Handlers.
    void Img_HomePageClick();
    void Img_KaoSTKClick();
    void Img_KaoSTGClick();
    void ImgPeopleMachineClick();
    void dxDBTreeView1Click();
    void dxDBTreeView2Click();
    void CRDBGrid1DblClick();
    // The collections view: collected questions, notes, wrong answers, and
    // the search window followed by its results.
    void Img_MySCClick();
    void img_study_notesClick();
    void Img_ErrorProblemClick();
    void Img_ProblemSearchClick();
    // A chapter of the collections tree shows its page.
    void dxDBTreeView3Click();
    // The command links of the collections page: collect or uncollect, error
    // feedback and notes for a question of the page; a web link opens in the
    // desktop's browser and the page stays.
    void wb2BeforeNavigate2(const QUrl &url, bool *cancel);
    void imgMinClick();
    void imgMaxClick();
    void imgCloseClick();
    // Home-panel entries: backup (also Image10 and Image17), restore, exam date.
    void Image1Click();
    void Image12Click();
    void Label2Click();
    // 学习统计: the one statistics window, opened or brought to the front.
    void img_study_statsClick();
    // A practice window on a chapter, or on a list of questions under the
    // chapter's title.
    void openPractice(const ChapterRow &chapter, const QVector<QuestionRef> &questions = {});
    // Home-panel links, opened by the desktop's handler of their address.
    void Img_phoneClick();
    void Image14Click();
    void on_line_problemClick();
    void Image15Click();
    // The update check: automatic once after the first show, and on demand.
    void Timer2Timer();
    void Img_SoftUpdateClick();

    // The days to the exam, shown whole however many digits they have.
    void showCountdown();
    // After a restore: the trees, the title, the countdown and the question
    // count show the restored database.
    void databaseRestored();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void FormCreate();
    void FormShow();
    void buildTitleBar();
    void buildToolBar();
    void buildContent();
    void buildHomePanel();
    PictureButton *toolButton(const QString &name, const QString &word, const QString &picture, int left);
    void connectHomePanel();
    void showSubject();
    void showQuestionCount();
    void descriptorDownloaded(bool stored);
    void endModal();
    void enterCollection(CollectionKind collection);
    void showCollectionTree(CollectionKind collection);
    std::optional<QuestionRef> questionOfPage(qint64 levelId) const;

    DataModule &data_;
    QWidget *content_;
    DescriptorDownload *download_;
    RightClickFilter *rightClicks_ = nullptr;
    QEventLoop *modalLoop_ = nullptr;
    // The chapter of the page the collections view shows, if any.
    std::optional<ChapterRow> shownChapter_;
    QPointer<StudyStatsWindow> studyStats_;
    // The windows that exist once, kept from one use to the next.
    std::unique_ptr<ExamLoginWindow> examLogin_;
    std::unique_ptr<SearchWindow> search_;
    std::unique_ptr<BackupWindow> backup_;
    std::unique_ptr<RestoreWindow> restore_;
    std::unique_ptr<ExamDateWindow> examDate_;
};

}  // namespace lc
