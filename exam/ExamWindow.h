#pragma once
#include "exam/ExamClock.h"
#include "exam/ExamKeys.h"
#include "exam/ExamSession.h"
#include <QWidget>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTimer;
class QUrl;

namespace lc {

class DataModule;
class PictureButton;
class ScoreWindow;
class WebBrowser;

// 人机对话: the mock exam itself, one item per page, filling the screen. A new
// window for every exam; it frees itself when closed. Closing it does not
// hand the paper in: before the hand-in it asks first.
class ExamWindow : public QWidget {
    Q_OBJECT
public:
    ExamWindow(DataModule &data, TitleLevel level);
    ~ExamWindow() override;

    ExamSession &session() { return session_; }

    // Draws the paper and builds the navigation panel and page 1. False, and
    // nothing built, when the bank has nothing to draw.
    bool start();
    // Continues the unfinished attempt: its paper, answers, page and the
    // minutes it had left. False, and nothing built, when there is none.
    bool resume();
    // The navigation button of item `tag`, or null.
    QPushButton *navigationButton(int tag) const;

    // 下一题, 上一题 and a navigation button.
    void showNextItem();
    void showPreviousItem();
    void goToItem(int tag);
    // A number typed and Enter: the item whose button shows that number (a
    // group's number is its first sub-question), or a message when the paper
    // has none.
    void jumpToItem(const QString &number);
    // A–E: clicks the option of the item on show with that letter, as the
    // candidate's click does (a check box toggles; a read-only item does not
    // change).
    void chooseOption(QChar letter);
    // 计算器.
    void openCalculator();
    // 交卷: asks first, with the items unanswered and the minutes left; a
    // handed-in paper is refused at once.
    void askToHandIn();
    // The hand-in itself, also the clock at 0: scores the paper and shows
    // the score window; once it is closed the panel shows right and wrong.
    void handIn();
    // Closes the window without asking (a new exam replaces this one).
    void closeWithoutAsking();
    // One minute has passed.
    void minutePassed();

protected:
    void closeEvent(QCloseEvent *e) override;
    // The exam's keys, wherever the focus is in this window, the page included.
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    QWidget *buildTitleBar();
    QWidget *buildHeader();
    QWidget *buildPagePanel(QWidget *parent);
    QWidget *buildBottomBar();
    void buildSidePanel();
    void buildNavigationButtons(const NavigationPanel &panel);
    // The panel, the counts and the page on show of a paper begun or resumed.
    bool showPaper(const std::optional<QString> &page);
    void showMove(const PageMove &move);
    void updateNavigation();
    // An option of the page asked for its scbt_ command link: the answer is
    // recorded.
    void recordAnswerLink(const QUrl &url);
    void showReview();
    void timeUp();
    void runKeyCommand(const ExamKeyCommand &command);
    // The item number being typed, beside the clock.
    void showTypedNumber();
    void focusPage();
    // The page's frame is blue while the page has the focus.
    void showPageFocus(QWidget *focused);

    ExamSession session_;
    ExamClock clock_;
    std::unique_ptr<ScoreWindow> score_;
    WebBrowser *questionPage_ = nullptr;
    QWidget *pageFrame_ = nullptr;
    QScrollArea *navigationPanel_ = nullptr;
    QLabel *greenLegend_ = nullptr, *redLegend_ = nullptr;  // 已答 and 在答, after hand-in 正确 and 错误
    QWidget *buttonArea_ = nullptr;                         // the part titles and navigation buttons
    QVector<QPushButton *> navigationButtons_;              // the button of item g at g - 1
    PictureButton *previousButton_ = nullptr, *nextButton_ = nullptr;
    QLabel *minutesLeftLabel_ = nullptr;
    QLabel *answeredCountLabel_ = nullptr, *itemCountLabel_ = nullptr;
    QProgressBar *answerProgress_ = nullptr;
    QTimer *minuteTimer_ = nullptr;  // one tick a minute
    ExamKeys keys_;
    QTimer *digitWait_ = nullptr;  // a single digit typed alone chooses its option
    QLabel *typedNumberLabel_ = nullptr;
    bool leaving_ = false;  // closing without asking
};

// 开始考试: a new exam window for `level`, filling the screen, then the two
// instruction messages; the window frees itself when closed. When the bank
// has nothing to draw, a message says so and there is no exam window (null).
ExamWindow *startExam(DataModule &data, TitleLevel level);
// 继续考试: the exam window of the unfinished attempt, or null when there is none.
ExamWindow *resumeExam(DataModule &data);

}  // namespace lc
