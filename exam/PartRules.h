#pragma once
#include <QString>
#include <QStringList>

namespace lc {

class DataModule;

// Where the parts of the paper end, in sequence numbers, and how many of
// their items are unanswered. S, M, K and R are the cumulative ends of the
// single-choice, multiple-choice, shared-stem and case parts (kinds 1, 2, 99
// and 88); on the senior paper S = 0 and K = M.
struct PartCounts {
    int S = 0, M = 0, K = 0, R = 0;
    int sNo = 0, mNo = 0, kNo = 0, rNo = 0;
};

// The counts of the paper in the working table.
PartCounts partCounts(DataModule &dm);

// Which part instructions were shown in this exam (each at most once).
struct PartFlags {
    bool multi_problem = false;
    bool common_problem = false;
    bool read_problem = false;
};

struct MoveVerdict {
    bool refused = false;
    // Instruction texts to show, in order; only for a move that is allowed.
    QStringList instructions;
    PartFlags flags;  // the flags after the move
};

// The part rules for a move from page `currentNo` to page `wangGoNo`: a part
// with unanswered items cannot be left, forwards or backwards; a complete part
// can. Moving on from a complete part shows the next part's instructions
// once per exam (part 2 after the single-choice part, part 3 once the
// multiple-choice part is complete, part 4 once parts 2 and 3 are complete).
MoveVerdict answerStatus(const PartCounts &counts, int currentNo, int wangGoNo, PartFlags flags);

// Shown when a move is refused.
inline const QString kPartRefusal = QStringLiteral("请答完您所答的题型，才允许答下一个题型");

// The instructions shown on entering parts 2, 3 and 4.
extern const QString kMultiInstructions;
extern const QString kCommonInstructions;
extern const QString kReadInstructions;

}  // namespace lc
