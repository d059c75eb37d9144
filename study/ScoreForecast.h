#pragma once
#include "base/Domain.h"
#include "study/Reviews.h"
#include <QHash>
#include <QVector>

namespace lc {

class DataModule;

// 预计得分: the share of a mock paper's points the candidate can expect on
// the exam day, with an 80 % band.
//
// An item of the paper comes from a chapter with the chapter's share of the
// part's draws. The candidate answers it right when they recall it from an
// earlier answer (the memory model's chance of recall on the exam day), and
// otherwise with their ability in its chapter. That ability is estimated
// from the first answers to the chapter's questions, drawn towards the
// candidate's accuracy in the kind of question, which is drawn towards
// their accuracy overall, the less the more answers there are. The band
// holds both the luck of the draw and of each item (the binomial spread,
// with the sub-questions of one stem coming from one chapter) and what the
// estimates do not know yet (their posterior spread), as a normal band of
// 80 %.

// What the record says of one chapter.
struct ChapterEvidence {
    QuestionKind kind = QuestionKind::SingleChoice;
    int bankQuestions = 0;  // the answerable questions of the chapter
    int firstAnswers = 0;   // its questions answered at least once
    int firstRight = 0;     // of them, answered right the first time
    double recalled = 0;    // the chances of recall on the exam day, added up over them
};
using Evidence = QHash<qint64, ChapterEvidence>;

// One part of the paper.
struct ForecastPart {
    QuestionKind kind = QuestionKind::SingleChoice;
    double points = 0;                   // the part's points
    double items = 0;                    // its answerable items
    double itemsPerDraw = 1;             // items drawn together from one chapter (the sub-questions of a stem)
    QHash<qint64, double> chapterShare;  // the chance that a draw comes from a chapter; adds up to 1
};

// The forecast needs this many questions answered of the kinds on the paper.
inline constexpr int kForecastAnswers = 30;

struct ScoreForecast {
    bool ready = false;                      // there is a forecast
    int answersNeeded = 0;                   // not ready: more answers needed (0: the bank holds no paper)
    double expected = 0, low = 0, high = 0;  // percent of the paper's points
};

ScoreForecast forecastScore(const QVector<ForecastPart> &paper, const Evidence &evidence);

// Adds the answered questions' first answers and recall on `examDay` to
// `evidence` (whose chapters carry their kind and question count).
void addAnswers(Evidence &evidence, const QVector<QuestionMemory> &memories, const QDate &examDay);

// A paper of `level` as the mock exam draws it from the bank in the
// database, and the chapters it draws from.
struct BankPaper {
    QVector<ForecastPart> parts;
    Evidence chapters;  // kind and question count of each chapter, nothing answered
};
BankPaper bankPaper(DataModule &dm, TitleLevel level);

// The level of the paper to forecast: that of the latest mock exam, or 副高级职称.
TitleLevel forecastLevel(DataModule &dm);

}  // namespace lc
