/*
 * Keeps the collections of the question tree in two tables. tbl_collect holds one row per
 * question, with its chapter and its collection kind. COLLECT_TREE holds copies of the tree nodes
 * above those chapters, up to three levels, tagged with the same kind. Adding a question writes
 * its row and then climbs the tree, copying each missing node. Removing one deletes its row and
 * then climbs, deleting each node left with nothing under it. completeCollectChains adds the
 * missing nodes for all rows at once with set-wise statements.
 */
#include "store/Collections.h"
#include "store/DataModule.h"

namespace lc {

namespace {

// Reads one node of the question tree by id; its ICO_TREE_ID is the parent's id.
const QString kNodeSql = QStringLiteral("select * from ICOM_QUESTION_TREE_TABLE where tree_id=?");

}  // namespace

void addCollectChain(DataModule &dm, qint64 chapterId, CollectionKind collection)
{
    Connection &db = dm.connection;
    Query node(db);
    qint64 t = chapterId;
    for (int level = 0; level < 3; ++level) {
        // Checked before the tree look-up, so a chapter already present costs one count and writes
        // nothing.
        if (Query(db)
                .open(QStringLiteral("select count(*) from COLLECT_TREE where FUNCTION_TYPE=? and tree_id=?"),
                      {code(collection), t})
                .asInt(0)
            != 0)
            return;
        node.open(kNodeSql, {t});
        if (node.eof())
            return;  // a chain that ends above the top level
        Query(db).exec(QStringLiteral("insert into COLLECT_TREE (TREE_ID, ICO_TREE_ID, SUBJECT_ID, TREE_TITLE, "
                                      "LEVEL_TYPE, FUNCTION_TYPE) values (?, ?, ?, ?, ?, ?)"),
                       {t, node.value(QStringLiteral("ICO_TREE_ID")), node.value(QStringLiteral("SUBJECT_ID")),
                        node.value(QStringLiteral("TREE_TITLE")), node.value(QStringLiteral("LEVEL_TYPE")),
                        code(collection)});
        // The parent becomes the next level. After three levels (chapter, parent, top node) the
        // loop ends whatever the id.
        t = node.asInt(QStringLiteral("ICO_TREE_ID"));
    }
}

void completeCollectChains(DataModule &dm, CollectionKind collection)
{
    // The chapters first, then twice the parents of the nodes present: the
    // second and third levels start from the few nodes, not from every row.
    const QString insertMissing =
        QStringLiteral("insert into COLLECT_TREE (TREE_ID, ICO_TREE_ID, SUBJECT_ID, TREE_TITLE, LEVEL_TYPE, "
                       "FUNCTION_TYPE) select TREE_ID, ICO_TREE_ID, SUBJECT_ID, TREE_TITLE, LEVEL_TYPE, ?1 "
                       "from ICOM_QUESTION_TREE_TABLE where TREE_ID in (%1) and TREE_ID not in (select TREE_ID "
                       "from COLLECT_TREE where FUNCTION_TYPE=?1) order by TREE_ID");
    // ?1 is bound once and serves both as the inserted FUNCTION_TYPE and in every filter on the
    // kind.
    Query q(dm.connection);
    q.exec(insertMissing.arg(QStringLiteral("select distinct TREE_ID from tbl_collect where FUNCTION_TYPE=?1")),
           {code(collection)});
    // Each pass adds only parents absent for this kind: the second pass adds the chapters' parents
    // and the third adds their top nodes. A parent id with no tree row adds nothing.
    for (int level = 2; level <= 3; ++level)
        q.exec(insertMissing.arg(QStringLiteral("select ICO_TREE_ID from COLLECT_TREE where FUNCTION_TYPE=?1")),
               {code(collection)});
}

void collectQuestion(DataModule &dm, const QuestionRef &question)
{
    // The row and its chain are written in one transaction: if the chain fails, the destructor
    // rolls the row back.
    Transaction tx(dm.connection);
    Query(dm.connection)
        .exec(QStringLiteral(
                  "insert into tbl_collect (LEVEL_ID, LEVEL_TYPE, TREE_ID, FUNCTION_TYPE) values (?, ?, ?, ?)"),
              {question.levelId, code(question.kind), question.treeId, code(CollectionKind::Collected)});
    addCollectChain(dm, question.treeId, CollectionKind::Collected);
    tx.commit();
}

void collectWrongAnswer(DataModule &dm, qint64 levelId, int partKind, qint64 chapterId)
{
    // Checked by LEVEL_ID alone, so a question already among the wrong answers in any chapter is
    // left as it is.
    if (inCollection(dm, levelId, CollectionKind::WrongAnswers))
        return;
    Query(dm.connection)
        .exec(QStringLiteral(
                  "insert into tbl_collect (LEVEL_ID, LEVEL_TYPE, TREE_ID, FUNCTION_TYPE) values (?, ?, ?, ?)"),
              {levelId, partKind, chapterId, code(CollectionKind::WrongAnswers)});
    addCollectChain(dm, chapterId, CollectionKind::WrongAnswers);
}

void uncollectQuestion(DataModule &dm, qint64 levelId, qint64 chapterId)
{
    Connection &db = dm.connection;
    const int collected = code(CollectionKind::Collected);
    Transaction tx(db);
    Query(db).exec(QStringLiteral("delete from tbl_collect where FUNCTION_TYPE=? and LEVEL_ID=? and TREE_ID=?"),
                   {collected, levelId, chapterId});
    Query node(db);
    qint64 t = chapterId;
    // Level 1 asks whether the chapter still holds collected questions; levels 2 and 3 ask whether
    // the node still has child nodes in COLLECT_TREE. Example: removing chapter 12's last question
    // deletes node 12; if its parent 5 still has child 13, the climb stops there.
    for (int level = 1; level <= 3; ++level) {
        const QString count =
            level == 1 ? QStringLiteral("select count(*) from tbl_collect where FUNCTION_TYPE=? and tree_id=?")
                       : QStringLiteral("select count(*) from COLLECT_TREE where FUNCTION_TYPE=? and ICO_TREE_ID=?");
        if (Query(db).open(count, {collected, t}).asInt(0) != 0)
            break;
        Query(db).exec(QStringLiteral("delete from COLLECT_TREE where FUNCTION_TYPE=? and tree_id=?"), {collected, t});
        // The parent is read from the question tree, not from COLLECT_TREE, so deleting the node
        // first does not lose it.
        node.open(kNodeSql, {t});
        if (node.eof())
            break;
        t = node.asInt(QStringLiteral("ICO_TREE_ID"));
    }
    tx.commit();
}

bool inCollection(DataModule &dm, qint64 levelId, CollectionKind collection)
{
    // Counts the rows of every chapter, not just one.
    return Query(dm.connection)
               .open(QStringLiteral("select count(*) from tbl_collect where FUNCTION_TYPE=? and LEVEL_ID=?"),
                     {code(collection), levelId})
               .asInt(0)
           != 0;
}

}  // namespace lc
