#pragma once
#include "base/Domain.h"
#include <QHash>
#include <QVector>

namespace lc {

class DataModule;

// The last verdict the study record holds for each question of a practice
// window as it opens, by the question's number there: for a chapter its
// LEVEL_CODE (the number its page gives it), for a list of questions its
// place in the list from 1. True for right. Database errors throw DbError.
QHash<int, bool> earlierVerdicts(DataModule &dm, const ChapterRow &chapter, const QVector<QuestionRef> &questions);

}  // namespace lc
