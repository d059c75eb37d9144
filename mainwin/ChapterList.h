#pragma once
#include "base/Domain.h"

namespace lc {

class DataModule;

// Rebuilds tbl_temp_threetree with the chapters of a question set, their
// question counts and running numbers, in one transaction: a failure rolls
// back and the previous list stays. Leaves chapterList open on the list.
void rebuildChapterList(DataModule &dm, qint64 questionSetId);

// The current row of chapterList; none when the list has no current row.
bool currentChapter(DataModule &dm, ChapterRow &row);

// The chapter `treeId` of the question tree with its question count. A
// chapter the tree does not hold throws DbError.
ChapterRow chapterRow(DataModule &dm, qint64 treeId);

}  // namespace lc
