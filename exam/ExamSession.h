#pragma once
#include "exam/ExamAttempt.h"
#include "exam/ExamPaper.h"
#include "exam/ExamScore.h"
#include "exam/NavigationPanel.h"
#include "exam/PartRules.h"
#include "render/ExamPage.h"
#include <QMap>
#include <QString>
#include <QUrl>
#include <QVector>
#include <optional>

namespace lc {

class DataModule;

// The colour of a navigation button.
enum class ButtonColour { Face, Green, Red };

// What the navigation shows while answering: the colour of every button
// (colours[g - 1] for the button of item g) and whether 上一题 and 下一题 can be pressed.
struct PanelStatus {
    QVector<ButtonColour> colours;
    bool prevEnabled = false;
    bool nextEnabled = false;
};

// The outcome of a page move (上一题, 下一题, a navigation button).
struct PageMove {
    // Show these first, in order (each part's instructions once per exam).
    QStringList instructions;
    // The move broke a part rule: show `reason`; the page stays.
    bool refused = false;
    QString reason;
    // The page text of the new page to load into the browser (exam head);
    // none when refused or when the page could not be built (the page and
    // the page number stay as they were).
    std::optional<QString> page;
};

// The outcome of a click on an option.
struct RecordedAnswer {
    int state = 0;        // IF_TRUE stored: 0 open, 1 right, 2 wrong
    int answered = 0;     // items answered so far
    bool locked = false;  // the item's part is read-only: nothing stored, say kEarlierPartLocked
};

// The result of a hand-in.
struct HandInResult {
    bool refused = false;  // already handed in: show kAlreadyHandedIn
    QVector<ScoreRow> rows;
};
inline const QString kAlreadyHandedIn = QStringLiteral("已交卷，不允许重复交卷！");

// One mock exam, without widgets: the paper, the page on show, the part
// flags and the hand-in state. The exam window creates one per exam, calls
// start() or resume() when it shows, and forwards every command to it. Until
// the hand-in, the state is stored in exam_attempt with every change, in the
// same transaction as the answer that changes it.
class ExamSession {
public:
    ExamSession(DataModule &dm, TitleLevel level);

    // Assembles a new paper (both transactions) and starts on page 1: no part
    // instructions shown yet, not handed in. An empty paper means no exam
    // (show kEmptyBankMessage). Returns the page text of page 1 unless empty.
    // The stored attempt of an earlier paper is discarded first.
    std::optional<QString> start();
    // Continues the unfinished attempt (unfinishedAttempt): its paper, page,
    // part flags and minutes used. Nothing when there is none. Returns the
    // page text of the page on show.
    std::optional<QString> resume();
    const ExamPaper &paper() const { return paper_; }
    NavigationPanel panel() const { return navigationPanel(paper_); }

    // The item on show, which is its page number.
    int currentItem() const { return page_; }
    bool handedIn() const { return handedIn_; }
    // Whole minutes the exam has run, over every sitting.
    int minutesUsed() const { return minutesUsed_; }
    // One more minute has run; stored until the hand-in.
    void minutePassed();
    // The items answered so far.
    int answeredCount() const;
    // While answering, the items of a part before the furthest part entered
    // are read-only.
    bool itemLocked(int item) const;

    // 下一题, 上一题 and a navigation button's tag: the part rules while
    // answering, then the page. A page outside the paper gives nothing.
    PageMove next() { return moveTo(page_ + 1); }
    PageMove previous() { return moveTo(page_ - 1); }
    PageMove moveTo(int page);

    // The page text of the page on show, built anew (after hand-in it shows
    // the right answers).
    QString currentPage() const;

    // The button colours while answering (answered green, the page on show
    // red, the rest plain) and the state of 上一题 and 下一题.
    PanelStatus panelStatus() const;
    // After hand-in: green for the items answered right, red for those
    // answered wrongly; the other buttons keep their colour.
    QMap<int, ButtonColour> reviewColours() const;

    // An option of `item` was clicked: the page reported the chosen letters
    // and its verdict ("right", "error", anything else counts as not
    // answered). Stored and committed at once; nothing is stored after
    // hand-in or for a locked item.
    RecordedAnswer recordAnswer(int item, const QString &letters, const QString &verdict);

    // 交卷 or the clock: refused once handed in; otherwise scores the paper
    // (scorePaper), marks it handed in and ends the stored attempt. A failure
    // throws DbError and leaves the exam as it was, not handed in.
    HandInResult handIn();

private:
    ExamItemView itemView(int item) const;
    // Stores page, flags and minutes, unless handed in.
    void saveState();

    DataModule &dm_;
    TitleLevel level_;
    ExamPaper paper_;
    int page_ = 1;
    PartFlags flags_;
    bool handedIn_ = false;
    int minutesUsed_ = 0;
};

// The item whose option requested "http://scbt_" + item (with or without the
// "/" the browser appends); none for any other address or an item that is
// not exactly a number of an item.
std::optional<int> answerLinkItem(const QUrl &url);

}  // namespace lc
