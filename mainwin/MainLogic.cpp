/*
 * Counts questions for the main window's status bar and reads the subject row: a count statement
 * per chapter kind, one chapter's count, and the whole bank's count summed over every row of the
 * question tree table.
 */
#include "mainwin/MainLogic.h"
#include "store/DmSqlite.h"

namespace lc {

QString chapterCountStatement(qint64 levelType)
{
    // Kinds other than these cases give an empty statement, which chapterQuestionCount turns into
    // 0.
    switch (levelType) {
    case 1: return QStringLiteral("select max(LEVEL_CODE) from ICOM_RADIO_LEVEL_TABLE where TREE_ID=?");
    case 2: return QStringLiteral("select max(LEVEL_CODE) from ICOM_CHECK_LEVEL_TABLE where TREE_ID=?");
    case 3: return QStringLiteral("select max(LEVEL_CODE) from ICOM_ALL_LEVEL_TABLE where TREE_ID=?");
    case 4: return QStringLiteral("select max(LEVEL_CODE) from ICOM_EXERCISE_LEVEL_TABLE where TREE_ID=?");
    // This kind also leaves out rows whose upper level is -1.
    case 6:
        return QStringLiteral(
            "select max(LEVEL_CODE) from ICOM_MAIN_LEVEL_TABLE where  UPPER_LEVEL_ID <> -1 and TREE_ID=?");
    case 8: return QStringLiteral("select max(LEVEL_CODE) from ICOM_B_RADIO_LEVEL_TABLE where TREE_ID=?");
    }
    return {};
}

qint64 chapterQuestionCount(TDm_Sqlite &dm, qint64 levelType, qint64 treeId)
{
    const QString statement = chapterCountStatement(levelType);
    if (statement.isEmpty())
        return 0;
    // The chapter id is the statement's one parameter; the first column holds the maximum.
    return dm.Qry_Temp_Detail.open(statement, {treeId}).asInt(0);
}

qint64 totalQuestionCount(TDm_Sqlite &dm)
{
    // The tree rows are walked on Qry_Temp while each count runs on Qry_Temp_Detail, so the counts
    // do not move the walk's position.
    Query &nodes = dm.Qry_Temp;
    nodes.open(QStringLiteral("select * from ICOM_QUESTION_TREE_TABLE"));
    qint64 total = 0;
    for (nodes.first(); !nodes.eof(); nodes.next())
        total +=
            chapterQuestionCount(dm, nodes.asInt(QStringLiteral("level_type")), nodes.asInt(QStringLiteral("TREE_ID")));
    return total;
}

Kemu readKemu(TDm_Sqlite &dm)
{
    Query &q = dm.UniQuery2;
    q.open(QStringLiteral("select * from kemu "));
    // Read from the row the query stands on after opening; ID becomes the name and mz the update
    // path, in the struct's field order.
    return {q.asString(QStringLiteral("ID")), q.asString(QStringLiteral("mz"))};
}

}  // namespace lc
