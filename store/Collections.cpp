#include "store/Collections.h"
#include "store/DmSqlite.h"

namespace lc {

void addCollectChain(TDm_Sqlite &dm, qint64 chapterId, CollectionKind collection)
{
    Query &tree = dm.Qry_Tree_KsProblem;
    if (!tree.active())
        tree.open();
    qint64 t = chapterId;
    for (int level = 0; level < 3; ++level) {
        if (dm.Qry_Temp
                .open(QStringLiteral("select count(*) from COLLECT_TREE where  FUNCTION_TYPE=? and tree_id=?"),
                      {code(collection), t})
                .asInt(0)
            != 0)
            return;
        Query &node = dm.Qry_Temp_Detail;
        node.open(QStringLiteral("select * from ICOM_QUESTION_TREE_TABLE where tree_id=?"), {t});
        if (node.eof())
            return;  // a chain that ends above the top level
        tree.append();
        tree.setField(QStringLiteral("TREE_ID"), t);
        for (const char *field : {"ICO_TREE_ID", "SUBJECT_ID", "TREE_TITLE", "LEVEL_TYPE"})
            tree.setField(QLatin1String(field), node.value(QLatin1String(field)));
        tree.setField(QStringLiteral("FUNCTION_TYPE"), code(collection));
        tree.post();
        t = node.asInt(QStringLiteral("ICO_TREE_ID"));
    }
}

void collectQuestion(TDm_Sqlite &dm, const QuestionRef &question)
{
    Transaction tx(dm.UniConnection_Lc);
    Query &collect = dm.Qry_Collect;
    collect.open(QStringLiteral("select * from tbl_collect"));
    collect.append();
    collect.setField(QStringLiteral("level_id"), question.levelId);
    collect.setField(QStringLiteral("LEVEL_TYPE"), code(question.kind));
    collect.setField(QStringLiteral("tree_id"), question.treeId);
    collect.setField(QStringLiteral("FUNCTION_TYPE"), code(CollectionKind::Collected));
    collect.post();
    addCollectChain(dm, question.treeId, CollectionKind::Collected);
    tx.commit();
}

void uncollectQuestion(TDm_Sqlite &dm, qint64 levelId, qint64 chapterId)
{
    const int collected = code(CollectionKind::Collected);
    Transaction tx(dm.UniConnection_Lc);
    dm.Qry_Collect.exec(QStringLiteral("delete from tbl_collect where FUNCTION_TYPE=? and LEVEL_ID=?"),
                        {collected, levelId});
    qint64 t = chapterId;
    for (int level = 1; level <= 3; ++level) {
        const QString count =
            level == 1 ? QStringLiteral("select count(*) from tbl_collect where FUNCTION_TYPE=? and tree_id=?")
                       : QStringLiteral("select count(*) from COLLECT_TREE where FUNCTION_TYPE=? and ICO_TREE_ID=?");
        if (dm.Qry_Temp.open(count, {collected, t}).asInt(0) != 0)
            break;
        dm.Qry_Temp_Detail.exec(QStringLiteral("delete from COLLECT_TREE where FUNCTION_TYPE=? and tree_id=?"),
                                {collected, t});
        Query &node = dm.Qry_Temp_Detail;
        node.open(QStringLiteral("select * from ICOM_QUESTION_TREE_TABLE where tree_id=?"), {t});
        if (node.eof())
            break;
        t = node.asInt(QStringLiteral("ICO_TREE_ID"));
    }
    tx.commit();
}

bool inCollection(TDm_Sqlite &dm, qint64 levelId, CollectionKind collection)
{
    return dm.Qry_Collect
               .open(QStringLiteral("select count(*) from tbl_collect where  FUNCTION_TYPE=? and LEVEL_ID=?"),
                     {code(collection), levelId})
               .asInt(0)
           != 0;
}

}  // namespace lc
