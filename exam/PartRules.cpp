/*
 * Counts the paper's four parts from the working table and judges each page move against the part
 * rules, giving a refusal reason, the instruction texts to show and the updated flags. judgeMove
 * takes the previous flags by value and returns the new ones in the verdict. The caller must keep
 * v.flags for the next move, or the instructions would show again and the furthest positions would
 * be lost.
 */
#include "exam/PartRules.h"
#include "store/DataModule.h"
#include <algorithm>

namespace lc {

namespace {

// Prefix of every part's instructions; its closing newline starts the part's own text on a new
// line.
const QString kNoGoingBack =
    QStringLiteral("提示：进入此部分后不能修改上一部分已答题目；本部分在答题过程中不能回退。\n");

}  // namespace

const QString kMultipleChoiceInstructions =
    kNoGoingBack
    + QStringLiteral(
        "多选题：（每题2个得分点）：以下每道考题有五个备选答案，每题至少有2个正确答案，多选、少选、漏选均不得分。");
const QString kSharedStemInstructions = kNoGoingBack
                                        + QStringLiteral("共用题干单选题：（每个提问有1个得分点）：以下每道考题有2~"
                                                         "6个提问，每个提问有五个备选答案，请选择一个最佳答案。");
QString caseInstructions(int cases)
{
    // The count in the text is capped at 11: a paper of 14 cases still says 11, one of 6 says 6.
    return kNoGoingBack + QStringLiteral("案例分析题：请从%1个案例中任选8个案例作答。").arg(std::min(cases, 11))
           + QStringLiteral(
               "每个案例至少有3个提问，每个提问有6~"
               "12个备选答案，其中正确答案有1个或几个，每选择一个正确答案得1个得分点，每选择一个错误答案扣1"
               "个得分点，扣至本提问得分点为0！");
}

// Defined after kNoGoingBack in this file, so static initialisation has already built the prefix
// it uses.
const QString kCaseInstructions = caseInstructions(11);

PartCounts partCounts(DataModule &dm)
{
    int items[4] = {}, open[4] = {};
    Query q(dm.connection);
    // One row per kind present: a kind with no rows keeps zero counts, so its part is empty. Rows
    // whose IF_TRUE is 0 are counted as open.
    for (q.open(QStringLiteral("select LEVEL_TYPE, count(*), sum(IF_TRUE = 0) from ICOM_Person_Machine "
                               "where LEVEL_TYPE in (1, 2, 99, 88) group by LEVEL_TYPE"));
         !q.eof(); q.next()) {
        const qint64 kind = q.asInt(0);
        // Any kind other than 1, 2 and 99 maps to the case part; the where clause admits only 88
        // there.
        const int part = kind == 1 ? 0 : kind == 2 ? 1 : kind == 99 ? 2 : 3;
        items[part] = int(q.asInt(1));
        open[part] = int(q.asInt(2));
    }
    PartCounts c;
    // Cumulative ends: with 40 single, 20 multiple, 0 shared-stem and 30 case items they are 40,
    // 60, 60 and 90.
    c.singleEnd = items[0];
    c.multipleEnd = c.singleEnd + items[1];
    c.sharedStemEnd = c.multipleEnd + items[2];
    c.caseEnd = c.sharedStemEnd + items[3];
    c.singleOpen = open[0];
    c.multipleOpen = open[1];
    c.sharedStemOpen = open[2];
    c.caseOpen = open[3];
    // The same query object is reused; with no kind-88 rows this gives 0, replacing the default of
    // 11.
    c.cases = int(q.open(QStringLiteral("select count(distinct UPPER_LEVEL_ID) from ICOM_Person_Machine "
                                        "where LEVEL_TYPE=88"))
                      .asInt(0));
    return c;
}

int partOf(const PartCounts &counts, int item)
{
    // Items count from 1, and anything past sharedStemEnd is a case item. With ends 40, 60, 60,
    // 90, item 60 is part 1 and item 61 part 3, skipping the empty shared-stem part.
    return item <= counts.singleEnd ? 0 : item <= counts.multipleEnd ? 1 : item <= counts.sharedStemEnd ? 2 : 3;
}

MoveVerdict judgeMove(const PartCounts &parts, int from, int to, PartFlags flags)
{
    MoveVerdict v;
    // Checked before the part rules, so a move back inside the cases is refused even when every
    // part is complete.
    const bool backInCases =
        partOf(parts, to) == 3 && (to < flags.furthestCaseItem || (partOf(parts, from) == 3 && to < from));
    if (backInCases) {
        v.refused = true;
        v.reason = kNoGoingBackInCases;
        v.flags = flags;
        return v;
    }
    // Each clause refuses leaving a part that still has open items. The case part is last, so only
    // moving back out of it is refused.
    v.refused =
        (parts.singleOpen > 0 && from <= parts.singleEnd && to > parts.singleEnd)  // leaving single choice unfinished
        || (parts.multipleOpen > 0 && parts.singleEnd < from && from <= parts.multipleEnd
            && (to <= parts.singleEnd || to > parts.multipleEnd))  // leaving multiple choice unfinished
        || (parts.sharedStemOpen > 0 && parts.multipleEnd < from && from <= parts.sharedStemEnd
            && (to <= parts.multipleEnd || to > parts.sharedStemEnd))  // leaving the shared stems unfinished
        || (parts.caseOpen > 0 && from > parts.sharedStemEnd
            && to <= parts.sharedStemEnd);  // leaving the cases backwards
    if (v.refused)
        v.reason = kPartRefusal;
    // A refused move enters no part, so it shows no part's instructions.
    if (!v.refused) {
        // The flags change only on an allowed move; a refused verdict returns them unchanged.
        flags.furthestPart = std::max(flags.furthestPart, partOf(parts, to));
        if (partOf(parts, to) == 3)
            flags.furthestCaseItem = std::max(flags.furthestCaseItem, to);
        // Each text needs four conditions: the move crosses out of the part before it, that part
        // is complete, the next part is non-empty, and the text is not yet shown. Jumping from
        // item 10 to a case item, with all parts non-empty and complete, shows all three texts in
        // order.
        if (to > parts.singleEnd && from <= parts.singleEnd && parts.singleOpen == 0
            && parts.multipleEnd > parts.singleEnd && !flags.multipleChoiceShown) {
            flags.multipleChoiceShown = true;
            v.instructions << kMultipleChoiceInstructions;
        }
        if (to > parts.multipleEnd && from <= parts.multipleEnd && parts.multipleOpen == 0
            && parts.sharedStemEnd > parts.multipleEnd && !flags.sharedStemShown) {
            flags.sharedStemShown = true;
            v.instructions << kSharedStemInstructions;
        }
        // The case text also requires the multiple-choice part to be complete, and it uses the
        // paper's case count.
        if (to > parts.sharedStemEnd && from <= parts.sharedStemEnd && parts.multipleOpen == 0
            && parts.sharedStemOpen == 0 && parts.caseEnd > parts.sharedStemEnd && !flags.caseShown) {
            flags.caseShown = true;
            v.instructions << caseInstructions(parts.cases);
        }
    }
    v.flags = flags;
    return v;
}

}  // namespace lc
