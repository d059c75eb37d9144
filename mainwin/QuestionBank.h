#pragma once
#include "base/Domain.h"

namespace lc {

class TDm_Sqlite;

// Rebuilds tbl_temp_threetree with the chapters of a question set, their
// question counts and running numbers, in one transaction: a failure rolls
// back and the previous list stays. Leaves Qry_Three_Tree open on the list.
void rebuildChapterList(TDm_Sqlite &dm, qint64 questionSetId);

// The current row of Qry_Three_Tree; none when the list has no current row.
bool currentChapter(TDm_Sqlite &dm, ChapterRow &row);

// The chapter `treeId` of the question tree with its question count. A
// chapter the tree does not hold throws DbError.
ChapterRow chapterRow(TDm_Sqlite &dm, qint64 treeId);

}  // namespace lc
