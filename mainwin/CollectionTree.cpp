/*
 * Supports the collections view with the steps that need no widget: opening collectionTree on a
 * collection's COLLECT_TREE rows, choosing the message for an empty collection, and turning a row
 * of that query into a chapter.
 */
#include "mainwin/CollectionTree.h"
#include "store/DataModule.h"

namespace lc {

bool openCollectionTree(DataModule &dm, CollectionKind collection)
{
    // Only search results get an explicit order; the other collections keep the query's own order.
    const QString order = collection == CollectionKind::SearchResults ? QStringLiteral(" order by tree_id") : QString();
    return !dm.collectionTree
                .open(QStringLiteral("select * from COLLECT_TREE where FUNCTION_TYPE=?") + order, {code(collection)})
                .isEmpty();
}

QString emptyCollectionMessage(CollectionKind collection)
{
    switch (collection) {
    case CollectionKind::Collected: return QStringLiteral("当前还没有收藏记录！");
    case CollectionKind::Notes: return QStringLiteral("当前还没有学习笔记！");
    // Empty for wrong answers, and showCollection shows no message for empty text.
    case CollectionKind::WrongAnswers: return {};
    case CollectionKind::SearchResults: return QStringLiteral("没有查询到符合条件的记录！");
    }
    Q_UNREACHABLE();
}

ChapterRow collectionChapter(DataModule &dm, int row)
{
    Query &tree = dm.collectionTree;
    // Moves collectionTree's current record, so a caller stepping through rows leaves it on the
    // last one read.
    tree.setRecNo(row);
    return {tree.asInt(QStringLiteral("TREE_ID")), tree.asString(QStringLiteral("TREE_TITLE")),
            questionKind(tree.asInt(QStringLiteral("LEVEL_TYPE")))};
}

}  // namespace lc
