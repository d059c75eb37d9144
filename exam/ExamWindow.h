#pragma once
#include "exam/ExamClock.h"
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
// hand the paper in.
class ExamWindow : public QWidget {
    Q_OBJECT
public:
    ExamWindow(DataModule &data, TitleLevel level);
    ~ExamWindow() override;

    ExamSession &session() { return session_; }
    const ExamClock &clock() const { return clock_; }

    QWidget *pnl1;  // title bar: 人机对话 and the close picture
    PictureButton *img2;
    QWidget *pnl7;  // the candidate's header
    QWidget *pnl6;  // the page's panel
    WebBrowser *wb1;
    QScrollArea *ScrollBox1;
    QLabel *Lbl_right, *Lbl_Error, *label3;  // the legend
    QWidget *pnl8;                           // bottom bar
    PictureButton *btn_Prev, *btn_Next, *btn3, *btn5;
    QLabel *lbl5, *Label9, *lbl6;  // the clock text and the minutes left
    QLabel *lbl8, *Lbl_Curr_Total, *Lbl_Total;
    QProgressBar *ProgressBar1;
    QTimer *tmr1;  // one tick a minute

    // Draws the paper and builds the navigation panel and page 1. False, and
    // nothing built, when the bank has nothing to draw.
    bool FormShow();
    // The navigation button of item `tag`, or null.
    QPushButton *navigationButton(int tag) const;

    void btn_NextClick();
    void btn_PrevClick();
    void BtnOnclick(int tag);
    // 计算器.
    void btn3Click();
    // 交卷, also the clock at 0: scores the paper and shows the score window;
    // once it is closed the panel shows right and wrong.
    void btn5Click();
    void img2Click();
    // One minute has passed.
    void tmrtime1Timer();
    // An option of the page asked for its scbt_ command link: the answer is
    // recorded. No address ever takes the page away.
    void wb1BeforeNavigate2(const QUrl &url, bool *cancel);

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void buildTitleBar();
    void buildHeader();
    void buildBottomBar();
    void buildSidePanel();
    void generalPanel(const NavigationPanel &panel);
    void showMove(const PageMove &move);
    void PageStatus();
    void showReview();
    void timeUp();

    ExamSession session_;
    ExamClock clock_;
    QWidget *buttons_ = nullptr;
    QVector<QPushButton *> navigation_;  // the button of item g at g - 1
    std::unique_ptr<ScoreWindow> score_;
};

// 开始考试: a new exam window for `level`, filling the screen, then the two
// instruction messages; the window frees itself when closed. When the bank
// has nothing to draw, a message says so and there is no exam window (null).
ExamWindow *startExam(DataModule &data, TitleLevel level);

}  // namespace lc
