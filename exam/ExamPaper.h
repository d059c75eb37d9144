#pragma once
#include "base/Kinds.h"
#include <QString>
#include <QStringList>
#include <QVector>

namespace lc {

class DataModule;

// Kinds of the rows of the working table ICOM_Person_Machine (LEVEL_TYPE).
enum class PaperRowKind {
    SingleChoice = 1,
    MultipleChoice = 2,
    SharedStem = 3,      // stem of single-answer sub-questions, not answerable
    CaseStem = 7,        // stem of case sub-questions with one or more answers, not answerable
    SharedStemSub = 99,  // radio buttons
    CaseSub = 88,        // check boxes
};
constexpr int code(PaperRowKind kind) { return int(kind); }

// One part of the paper: a row of problem_type_config and its items.
struct PaperPart {
    int subjectTypeId = 0;  // part kind: 1 single, 2 multiple, 3 shared stem, 7 case analysis
    QString title;          // SUBJECT_TYPE_TITLE
    int problemNo = 0;      // PROBLEM_NO
    int realTypeId = 0;     // the working-table kind of its answerable rows: 1, 2, 99 or 88
    int items = 0;          // its answerable items on this paper
};

// The paper just assembled.
struct ExamPaper {
    TitleLevel level = TitleLevel::AssociateSenior;
    // The part rows in the order of problem_type_config: all of them on the
    // associate-senior paper, those of kinds 2 and 7 on the senior paper.
    QVector<PaperPart> parts;
    // The navigation label (serino) of every answerable item, by sequence
    // number: serinos[g - 1] is the label of item g ("12", "31.2").
    QStringList serinos;
    // Sub-questions under the drawn shared stems.
    int sharedStemItems = 0;
    // The bank held fewer questions or stems of a kind than the paper draws:
    // the paper has what there was, numbered without gaps.
    bool shortened = false;

    // The number of answerable items, which is the number of pages.
    int total() const { return int(serinos.size()); }
    // No answerable item: there is no exam.
    bool empty() const { return serinos.isEmpty(); }
};

// Draws a new paper for `level` and copies it into ICOM_Person_Machine and
// ICOM_Person_Machine_Answer in two transactions: the first empties both
// tables and copies the drawn questions and stems with their options, the
// second expands every stem into its sub-questions. Each part is a uniform
// sample without repetition over its whole source table; only the drawn ids
// and then the drawn rows are read. Answerable items are numbered 1, 2, 3 ...
// in paper order (LSID, also the page number); sub-questions are labelled
// stem number "." position ("31.2"). When the bank holds nothing to draw, the
// tables are left as they were and the paper is empty. A failing statement
// throws DbError and rolls back the transaction it ran in.
ExamPaper assemblePaper(DataModule &dm, TitleLevel level);

// The paper already in the working tables, drawn earlier for `level`.
ExamPaper readPaper(DataModule &dm, TitleLevel level, bool shortened);

// The number of answerable items of the paper in the working table.
int paperItemCount(DataModule &dm);

// The two messages shown when the exam starts, in order. The first says
// that the paper is shortened when it is.
QStringList entryInstructions(TitleLevel level, bool shortened);

// Shown instead of starting an exam when the bank has nothing to draw.
inline const QString kEmptyBankMessage = QStringLiteral("题库中没有可抽取的试题，无法开始考试！");

}  // namespace lc
