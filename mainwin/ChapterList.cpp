/*
 * Builds and reads the chapter list the main window shows. writeChapterList refills
 * tbl_temp_threetree inside a transaction. rebuildChapterList reopens dm.chapterList afterwards,
 * whether the refill succeeded or not. currentChapter reads that list's current row, and
 * chapterRow reads one chapter straight from the question tree.
 */
#include "mainwin/ChapterList.h"
#include "mainwin/BankSummary.h"
#include "store/DataModule.h"

namespace lc {

namespace {

void writeChapterList(DataModule &dm, qint64 questionSetId)
{
    // An exception before commit leaves the transaction uncommitted, so the earlier list survives.
    Transaction tx(dm.connection);
    Query(dm.connection).exec(QStringLiteral("delete from tbl_temp_threetree"));
    Query chapters(dm.connection), counts(dm.connection);
    // Chapters come in ORDERNUMBER order, so the running number below follows that order.
    chapters.open(QStringLiteral("select ORDERNUMBER,tree_id,tree_title,level_type from ICOM_QUESTION_TREE_TABLE a "
                                 "where a.ico_tree_id=? order by ORDERNUMBER"),
                  {questionSetId});
    Query list(dm.connection);
    // Opened after the delete, so the list starts empty and receives only the appended rows.
    list.open(QStringLiteral("select * from tbl_temp_threetree order by ORDERNUMBER"));
    int n = 0;
    for (chapters.first(); !chapters.eof(); chapters.next()) {
        const qint64 treeId = chapters.asInt(QStringLiteral("tree_id"));
        const qint64 levelType = chapters.asInt(QStringLiteral("level_type"));
        list.append();
        list.setField(QStringLiteral("TREE_ID"), treeId);
        list.setField(QStringLiteral("tree_title"), chapters.value(QStringLiteral("tree_title")));
        list.setField(QStringLiteral("level_type"), levelType);
        // One `counts` query serves every chapter of the set.
        list.setField(QStringLiteral("problem_count"), chapterQuestionCount(counts, questionKind(levelType), treeId));
        // The running number starts at 1 for the first chapter in ORDERNUMBER order.
        list.setField(QStringLiteral("chapters"), QStringLiteral("第%1章").arg(++n));
        list.setField(QStringLiteral("ORDERNUMBER"), chapters.value(QStringLiteral("ORDERNUMBER")));
        list.post();
    }
    tx.commit();
}

}  // namespace

void rebuildChapterList(DataModule &dm, qint64 questionSetId)
{
    try {
        writeChapterList(dm, questionSetId);
    } catch (...) {
        // The list was rolled back: show it as it is again.
        try {
            // If even the reopen fails, the list is closed rather than left half open. The
            // original error is rethrown either way.
            dm.chapterList.open();
        } catch (const DbError &) {
            dm.chapterList.close();
        }
        throw;
    }
    dm.chapterList.open();
}

bool currentChapter(DataModule &dm, ChapterRow &row)
{
    Query &list = dm.chapterList;
    // A closed or empty list, or one moved past its end, has no current row.
    if (!list.active() || list.eof())
        return false;
    row = {list.asInt(QStringLiteral("tree_id")), list.asString(QStringLiteral("tree_title")),
           questionKind(list.asInt(QStringLiteral("level_type"))), list.asInt(QStringLiteral("problem_count"))};
    return true;
}

ChapterRow chapterRow(DataModule &dm, qint64 treeId)
{
    Query q(dm.connection);
    q.open(QStringLiteral("select TREE_TITLE, LEVEL_TYPE from ICOM_QUESTION_TREE_TABLE where TREE_ID=?"), {treeId});
    if (q.eof())
        throw DbError(QStringLiteral("题库中没有这个章节了。"));
    // Title and kind are read before chapterQuestionCount reopens `q` on the count statement.
    ChapterRow row{treeId, q.asString(0), questionKind(q.asInt(1))};
    row.problemCount = chapterQuestionCount(q, row.kind, treeId);
    return row;
}

}  // namespace lc
