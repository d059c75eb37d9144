#pragma once
#include "base/Domain.h"
#include "study/StudyRecord.h"
#include <QHash>
#include <QVector>
#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;
class QUrl;

namespace lc {

class DataModule;
class GridKeys;
class TitleBar;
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
    // instead, numbered in list order, under the chapter's title; the
    // number button of each tells its `notes` entry on hover (where a
    // mistake to re-test was made).
    PracticeWindow(DataModule &data, const ChapterRow &chapter, const QString &statusText,
                   const QVector<QuestionRef> &questions = {}, const QStringList &notes = {});

    const ChapterRow &chapter() const { return chapter_; }
    const QVector<QuestionRef> &questions() const { return questions_; }

    // The navigation button of question number n (1-based), or null when
    // the chapter has no such question. The buttons are built in batches
    // once the page is on its way, those in or near the panel's visible
    // part; asking for one builds it (and those before it) at once.
    QPushButton *navigationButton(int n);
    // The number of questions not yet answered in this window (their button
    // plain, or in the lighter colour of an earlier answer).
    int unansweredCount() const;

    // Maximises the window, or brings it back to its size, and swaps the
    // maximise picture.
    void toggleMaximized();

private:
    QWidget *buildTitleBar();
    QScrollArea *buildNavigationArea(QWidget *parent);
    void loadQuestions();
    void layOutNavigationPanel();
    // Builds the buttons of the next batch, and schedules the one after.
    void startNavigationButtons();
    void buildNavigationBatch();
    int navigationButtonsInReach() const;
    void buildNavigationButtonsUpTo(int n);
    // The page's command links: answers, collecting, notes, error reports.
    void handlePageCommand(const QUrl &url, bool *cancel);
    void recordAnswer(int number, qint64 levelId);
    void goToQuestion(int number);
    void markCurrent(int number);
    bool onPage(qint64 levelId) const;
    QVector<QuestionRef>::const_iterator listed(qint64 levelId) const;
    QuestionRef questionOf(qint64 levelId) const;

    const ChapterRow chapter_;
    const QVector<QuestionRef> questions_;
    const QStringList notes_;
    DataModule &data_;
    PracticeRecord record_;

    TitleBar *titleBar_ = nullptr;
    QLabel *titleLabel_ = nullptr;
    WebBrowser *questionPage_ = nullptr;
    QLabel *answeredLabel_ = nullptr, *unansweredLabel_ = nullptr, *totalLabel_ = nullptr;
    QScrollArea *navigationArea_ = nullptr;
    QWidget *navigationPanel_ = nullptr;
    GridKeys *panelKeys_ = nullptr;
    int currentNumber_ = 0;              // the question framed on the panel, 0 for none
    QVector<QRect> navigationPlaces_;    // where the button of question n goes, at n - 1
    QVector<QPushButton *> navigation_;  // the buttons built so far, question n at n - 1
    QHash<int, bool> earlier_;           // the record's last verdict before this window, by number
    bool navigationStarted_ = false;
    QLabel *questionCountLabel_ = nullptr;
};

}  // namespace lc
