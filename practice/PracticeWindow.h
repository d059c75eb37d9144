#pragma once
#include "base/Domain.h"
#include "study/StudyRecord.h"
#include <QVector>
#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;
class QUrl;

namespace lc {

class DataModule;
class PictureButton;
class WebBrowser;

// The practice window: every question of one chapter on one page, and beside
// it a panel of numbered buttons and the progress counters. It keeps its own
// copy of the chapter, so the main window may move on; each practice window
// is independent of every other one.
class PracticeWindow : public QWidget {
    Q_OBJECT
public:
    // Opens on `chapter`; `statusText` is the question-count text of the
    // main window's status bar. Given `questions`, the window shows those
    // instead, numbered in list order, under the chapter's title.
    PracticeWindow(DataModule &data, const ChapterRow &chapter, const QString &statusText,
                   const QVector<QuestionRef> &questions = {});

    const ChapterRow chapter;
    const QVector<QuestionRef> questions;
    // The question whose notes or error report is being opened.
    QString Error_Problem_Id;

    QWidget *rzpnlTop;
    QLabel *Lbl_Title;
    PictureButton *imgMin, *imgMax, *imgClose;
    QScrollArea *ScrollBox1;
    QLabel *Lbl_Result, *Lbl_Not_Result, *LblTotal;
    WebBrowser *wb1;
    QWidget *Pnl_Bottom;
    QLabel *StatusPanels[4];

    // The navigation button of question number n (1-based), or null.
    QPushButton *navigationButton(int n) const;

    // The page's command links: answers, collecting, notes, error reports.
    void wb1BeforeNavigate2(const QUrl &url, bool *cancel);
    // The number of questions whose navigation button is still uncoloured.
    int unansweredCount() const;

    void imgCloseClick();
    void imgMaxClick();
    void imgMinClick();

protected:
private:
    void FormShow();
    void generalPanel(int total);
    void BtnOnclick(int number);
    void answered(int number, qint64 levelId);
    bool onPage(qint64 levelId) const;
    QVector<QuestionRef>::const_iterator listed(qint64 levelId) const;
    QuestionRef questionOf(qint64 levelId) const;
    void buildTitleBar();
    void buildSidePanel(QWidget *side);

    QWidget *buttons_ = nullptr;
    QVector<QPushButton *> navigation_;  // the button of question n at n - 1
    DataModule &data_;
    PracticeRecord record_;
};

}  // namespace lc
