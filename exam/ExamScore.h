#pragma once
#include "base/Domain.h"
#include "exam/ExamPaper.h"
#include <QString>
#include <QVector>

namespace lc {

class DataModule;

// Points per item of a part, in hundredths: 1 for single choice, 2 for
// multiple choice, 24/n for shared stems, 36/n (associate senior) or 50/n
// (senior) for cases, n being the part's items, to two decimals with a half
// rounding away from zero (the paper's composition, paperDraws()). Another
// part kind, or one the level's paper has not, keeps `previousCents`, the
// points of the part scored before it.
int pointsPerItemCents(int subjectTypeId, int items, TitleLevel level, int previousCents);

// right / items to two decimals, a half rounding to the even neighbour, as
// whole percent: 2 of 16 gives 12, 20 of 30 gives 67.
int accuracyPercent(int right, int items);

// Scores the paper in the working table: in one transaction the score table
// is emptied and gets a row per part that has items, every item answered
// wrongly is added to the wrong-answer collection (once per question, with its
// chapter chain), the exam and each answered item join the study record,
// and its stored attempt ends (nothing is left to resume). On failure the
// transaction is rolled back, the previous score table stays, and DbError is
// thrown.
QVector<ScoreRow> scorePaper(DataModule &dm, const ExamPaper &paper);

// The whole paper's result from the score table: points won and possible,
// in hundredths, and the share won. A paper passes with 60 % of its points.
struct ExamTotal {
    int scoreCents = 0, pointsCents = 0;
    int percent = 0;  // whole percent, rounded down: 59.99 % never shows as the pass mark
    bool passed = false;
};
ExamTotal examTotal(DataModule &dm);
// "总分：45.5/100分（45%），不合格" for the score window's total line.
QString totalLine(const ExamTotal &total);

}  // namespace lc
