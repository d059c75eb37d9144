#pragma once
#include "base/Domain.h"
#include "base/Kinds.h"
#include <QPointer>
#include <QVector>
#include <QWidget>
#include <functional>
#include <memory>

class QEventLoop;
class QLabel;
class QTimer;

namespace lc {

class BackupWindow;
class CollectionsView;
class DataModule;
class DescriptorDownload;
class ExamDateWindow;
class ExamLoginWindow;
class HomePanel;
class OutlineView;
class PictureButton;
class QuestionBankView;
class RestoreWindow;
class RightClickFilter;
class SearchWindow;
class StudyStatsWindow;

// The main window: a frameless window with its own title bar, a tool bar of
// picture buttons, one view at a time (home, question bank, outline,
// collections) and a status bar. It owns the windows that exist once.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(DataModule &data);
    ~MainWindow() override;

    // Shows the window and returns when it has ended its run.
    void showAndWait();

    // The view the user is in.
    MainView currentView() const { return view_; }
    // Replaces the system's report of a network connection (tests).
    void setNetworkCheck(std::function<bool()> connected) { networkConnected_ = std::move(connected); }

    // What the tool bar, the home panel and the title bar do.
    void showHome();
    void openQuestionBank();
    void openOutline();
    void openCollections(CollectionKind collection);
    // 学习笔记: the notes keep the page last shown until a chapter is chosen.
    void openNotes();
    // The search window first; whatever was done there, its results afterwards.
    void searchQuestions();
    // The exam's login screen, not modal.
    void openMockExam();
    // Downloads the descriptor again and says what it found: an update, none,
    // or why the check failed.
    void checkForUpdate();
    // 学习统计: the one statistics window, opened or brought to the front.
    void openStudyStats();
    void backUp();
    void restore();
    void setExamDate();
    void minimize();
    void toggleMaximized();
    // Asks first; a yes ends the window's run.
    void askToClose();

    // A practice window on a chapter, or on a list of questions under the
    // chapter's title.
    void openPractice(const ChapterRow &chapter, const QVector<QuestionRef> &questions = {},
                      const QStringList &notes = {});

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void buildTitleBar();
    void buildToolBar();
    void buildViews(QWidget *views);
    PictureButton *toolButton(const char *name, const char *word, const char *picture, std::function<void()> action);
    void connectHomePanel();
    void firstShow();
    void showSubject();
    void showCountdown();
    void showQuestionCount();
    void showView(QWidget *view, const char *toolButton);
    void leaveView();
    void databaseRestored();
    void startUpdateCheck(bool asked);
    void descriptorDownloaded(bool stored);
    void endRun();

    DataModule &data_;
    std::function<bool()> networkConnected_;
    MainView view_ = MainView::Home;
    QWidget *titleBar_, *toolBar_, *statusBar_;
    QLabel *subjectLabel_;
    PictureButton *maximizeButton_;
    int toolButtonLeft_ = 0;
    QLabel *statusPanels_[4];
    HomePanel *homePanel_;
    OutlineView *outlineView_;
    QuestionBankView *questionBankView_;
    CollectionsView *collectionsView_;
    // The address of the update descriptor, set at first show, and the
    // one-shot timer of the automatic update check.
    QString descriptorUrl_;
    QTimer *updateCheckTimer_;
    DescriptorDownload *download_;
    // The running download was asked for by the user (软件升级).
    bool updateAsked_ = false;
    RightClickFilter *rightClicks_ = nullptr;
    QEventLoop *runLoop_ = nullptr;
    QPointer<StudyStatsWindow> studyStats_;
    // The windows that exist once, kept from one use to the next.
    std::unique_ptr<ExamLoginWindow> examLogin_;
    std::unique_ptr<SearchWindow> search_;
    std::unique_ptr<BackupWindow> backup_;
    std::unique_ptr<RestoreWindow> restore_;
    std::unique_ptr<ExamDateWindow> examDate_;
};

}  // namespace lc
