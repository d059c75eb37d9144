#pragma once
#include <QString>
#include <QStringList>

namespace lc {

class DataModule;

// Where the parts of the paper end, in sequence numbers, and how many of
// their items are unanswered. The ends are cumulative: the single-choice,
// multiple-choice, shared-stem and case parts (kinds 1, 2, 99 and 88) end at
// singleEnd, multipleEnd, sharedStemEnd and caseEnd; on the senior paper
// singleEnd = 0 and sharedStemEnd = multipleEnd.
struct PartCounts {
    int singleEnd = 0, multipleEnd = 0, sharedStemEnd = 0, caseEnd = 0;
    int singleOpen = 0, multipleOpen = 0, sharedStemOpen = 0, caseOpen = 0;
    int cases = 11;  // the cases the paper holds
};

// The counts of the paper in the working table.
PartCounts partCounts(DataModule &dm);

// Which part instructions were shown in this exam (each at most once), and
// how far the candidate has come: the furthest part entered (0 single
// choice, 1 multiple choice, 2 shared stems, 3 cases) and the furthest case
// item shown.
struct PartFlags {
    bool multipleChoiceShown = false;
    bool sharedStemShown = false;
    bool caseShown = false;
    int furthestPart = 0;
    int furthestCaseItem = 0;
};

// The part of item `item`: 0 single choice … 3 cases.
int partOf(const PartCounts &counts, int item);

struct MoveVerdict {
    bool refused = false;
    QString reason;  // why, when refused
    // Instruction texts to show, in order; only for a move that is allowed.
    QStringList instructions;
    PartFlags flags;  // the flags after the move
};

// The part rules for a move from page `from` to page `to`: a part with
// unanswered items cannot be left, forwards or backwards; a complete part
// can. Inside the case part there is no going back to a case item before
// the furthest one shown; an earlier part can be viewed, read-only. Moving on from a complete part shows the next
// part's instructions once per exam (the multiple-choice part after the single-choice part, the shared stems once the
// multiple-choice part is complete, the cases once the multiple-choice and shared-stem parts are complete).
MoveVerdict judgeMove(const PartCounts &counts, int from, int to, PartFlags flags);

// Why a move or an answer is refused: an unfinished part left, going back
// inside the case part, an answer in a part before the furthest one entered.
inline const QString kPartRefusal = QStringLiteral("请答完您所答的题型，才允许答下一个题型");
inline const QString kNoGoingBackInCases = QStringLiteral("案例分析题在答题过程中不能回退，不能回到已经答过的题目。");
inline const QString kEarlierPartLocked = QStringLiteral("已进入后面的部分，上一部分的题目只能查看，不能修改。");

// The instructions shown on entering the multiple-choice, shared-stem and case parts.
extern const QString kMultipleChoiceInstructions;
extern const QString kSharedStemInstructions;
extern const QString kCaseInstructions;
// The case part's instructions for a paper of `cases` cases: the full
// paper's 11, or fewer on a paper that holds fewer.
QString caseInstructions(int cases);

}  // namespace lc
