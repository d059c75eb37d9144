#include "exam/PartRules.h"
#include "store/DataModule.h"

namespace lc {

namespace {

const QString kNoGoingBack =
    QStringLiteral("提示：进入此部分后不能修改上一部分已答题目；本部分在答题过程中不能回退。\n");

}  // namespace

const QString kMultiInstructions =
    kNoGoingBack
    + QStringLiteral(
        "多选题：（每题2个得分点）：以下每道考题有五个备选答案，每题至少有2个正确答案，多选、少选、漏选均不得分。");
const QString kCommonInstructions = kNoGoingBack
                                    + QStringLiteral("共用题干单选题：（每个提问有1个得分点）：以下每道考题有2~"
                                                     "6个提问，每个提问有五个备选答案，请选择一个最佳答案。");
const QString kReadInstructions =
    kNoGoingBack
    + QStringLiteral("案例分析题：请从11个案例中任选8个案例作答。每个案例至少有3个提问，每个提问有6~"
                     "12个备选答案，其中正确答案有1个或几个，每选择一个正确答案得1个得分点，每选择一个错误答案扣1个得分"
                     "点，扣至本提问得分点为0！");

PartCounts partCounts(DataModule &dm)
{
    int items[4] = {}, open[4] = {};
    Query q(dm.connection);
    for (q.open(QStringLiteral("select LEVEL_TYPE, count(*), sum(IF_TRUE = 0) from ICOM_Person_Machine "
                               "where LEVEL_TYPE in (1, 2, 99, 88) group by LEVEL_TYPE"));
         !q.eof(); q.next()) {
        const qint64 kind = q.asInt(0);
        const int part = kind == 1 ? 0 : kind == 2 ? 1 : kind == 99 ? 2 : 3;
        items[part] = int(q.asInt(1));
        open[part] = int(q.asInt(2));
    }
    PartCounts c;
    c.S = items[0];
    c.M = c.S + items[1];
    c.K = c.M + items[2];
    c.R = c.K + items[3];
    c.sNo = open[0];
    c.mNo = open[1];
    c.kNo = open[2];
    c.rNo = open[3];
    return c;
}

MoveVerdict answerStatus(const PartCounts &n, int currentNo, int wangGoNo, PartFlags flags)
{
    const int C = currentNo, W = wangGoNo;
    MoveVerdict v;
    v.refused = (n.sNo > 0 && C <= n.S && W > n.S)                              // leaving part 1 unfinished
                || (n.mNo > 0 && n.S < C && C <= n.M && (W <= n.S || W > n.M))  // leaving part 2 unfinished
                || (n.kNo > 0 && n.M < C && C <= n.K && (W <= n.M || W > n.K))  // leaving part 3 unfinished
                || (n.rNo > 0 && C > n.K && W <= n.K);                          // leaving part 4 backwards
    // A refused move enters no part, so it shows no part's instructions.
    if (!v.refused) {
        if (W > n.S && C <= n.S && n.sNo == 0 && n.M > n.S && !flags.multi_problem) {
            flags.multi_problem = true;
            v.instructions << kMultiInstructions;
        }
        if (W > n.M && C <= n.M && n.mNo == 0 && n.K > n.M && !flags.common_problem) {
            flags.common_problem = true;
            v.instructions << kCommonInstructions;
        }
        if (W > n.K && C <= n.K && n.mNo == 0 && n.kNo == 0 && n.R > n.K && !flags.read_problem) {
            flags.read_problem = true;
            v.instructions << kReadInstructions;
        }
    }
    v.flags = flags;
    return v;
}

}  // namespace lc
