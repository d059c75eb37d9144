/*
 * Keeps the draw table of each title level as a function-local static, so every call returns a
 * reference to the same vector.
 */
#include "study/PaperComposition.h"

namespace lc {

const QVector<PaperDraw> &paperDraws(TitleLevel level)
{
    static const QVector<PaperDraw> associateSenior{{1, QuestionKind::SingleChoice, -1, 20, 100},
                                                    {2, QuestionKind::MultipleChoice, -1, 10, 200},
                                                    {3, QuestionKind::CaseAnalysis, 0, 8, 2400},
                                                    {7, QuestionKind::CaseAnalysis, 1, 8, 3600}};
    static const QVector<PaperDraw> senior{{2, QuestionKind::MultipleChoice, -1, 25, 200},
                                           {7, QuestionKind::CaseAnalysis, 1, 10, 5000}};
    // Any level other than AssociateSenior gets the senior table.
    return level == TitleLevel::AssociateSenior ? associateSenior : senior;
}

}  // namespace lc
