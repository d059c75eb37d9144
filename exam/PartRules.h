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
};

// The counts of the paper in the working table.
PartCounts partCounts(DataModule &dm);

// Which part instructions were shown in this exam (each at most once).
struct PartFlags {
    bool multipleChoiceShown = false;
    bool sharedStemShown = false;
    bool caseShown = false;
};

struct MoveVerdict {
    bool refused = false;
    // Instruction texts to show, in order; only for a move that is allowed.
    QStringList instructions;
    PartFlags flags;  // the flags after the move
};

// The part rules for a move from page `from` to page `to`: a part with
// unanswered items cannot be left, forwards or backwards; a complete part
// can. Moving on from a complete part shows the next part's instructions
// once per exam (the multiple-choice part after the single-choice part, the
// shared stems once the multiple-choice part is complete, the cases once the
// multiple-choice and shared-stem parts are complete).
MoveVerdict judgeMove(const PartCounts &counts, int from, int to, PartFlags flags);

// Shown when a move is refused.
inline const QString kPartRefusal = QStringLiteral("请答完您所答的题型，才允许答下一个题型");

// The instructions shown on entering the multiple-choice, shared-stem and case parts.
extern const QString kMultipleChoiceInstructions;
extern const QString kSharedStemInstructions;
extern const QString kCaseInstructions;

}  // namespace lc
