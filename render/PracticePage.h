#pragma once
#include "base/Domain.h"
#include <QRect>
#include <QString>
#include <QVector>

namespace lc {

class DataModule;

// The page fragment of the practice window for chapter `treeId` of `kind`:
// every question of the chapter, numbered by its LEVEL_CODE, under the titles
// of its sections, with its inputs, button bar and hidden answer block. A
// chapter without rows has an empty page. Database errors, and a level_type
// of a row that is not a number, throw DbError.
QString practiceFragment(DataModule &dm, QuestionKind kind, const QString &treeId);

// The practice page of a list of questions, each with the kind and chapter
// it is practised under, numbered 1, 2, ... in list order: a choice question
// as its chapter's page shows it, a sub-question below its stem (a B-type
// one with the drop-down of its stem's letters). A question the bank no
// longer holds, or one without options, is left out and its number stays
// unused. Database errors throw DbError.
QString questionListFragment(DataModule &dm, const QVector<QuestionRef> &questions);

// Whether question `levelId` is on the practice page of chapter `treeId` of
// `kind`: a row of the chapter (sub-questions carry their chapter too).
bool onPracticePage(DataModule &dm, QuestionKind kind, qint64 treeId, qint64 levelId);

// Whether a piece of a practice page holds the box of question `number`,
// the one its navigation button scrolls to.
bool holdsQuestion(const QString &pagePiece, int number);

// Where the practice window places its navigation buttons, one per question
// in question order: six to a row, rows and columns 30 pixels apart, 27 x 27
// pixels; the first row's top depends on the number of questions.
QVector<QRect> navigationButtons(int total);

}  // namespace lc
