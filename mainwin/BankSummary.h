#pragma once
#include "base/Kinds.h"
#include "store/BankCounts.h"
#include <QString>

namespace lc {

class Query;
class DataModule;

// A chapter's question count: 0 for a chapter without a kind or without
// questions. Runs on `counts`, which a caller counting many chapters keeps
// for all of them, so that each statement text is worked out once.
qint64 chapterQuestionCount(Query &counts, std::optional<QuestionKind> kind, qint64 treeId);

// The question count of the whole bank: the chapters' counts added up, as
// the bank stores it.
qint64 totalQuestionCount(DataModule &dm);

// The first row of kemu: the name for the title bar and the update path.
struct Subject {
    QString name;
    QString updatePath;
};
Subject readSubject(DataModule &dm);

}  // namespace lc
