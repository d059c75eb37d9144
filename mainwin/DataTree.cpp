/*
 * Builds a read-only tree widget from a query in two passes: one node per row, tagged with its
 * query row number, then each node hung under the node whose key equals its parent field.
 * Selection, leaf and position lookups read that row number back, so callers can move the query to
 * the row a node came from. Icons are repainted by level and selection after each fill and on each
 * selection change.
 */
#include "mainwin/DataTree.h"
#include "store/Query.h"
#include <QHash>
#include <QHeaderView>

namespace lc {

namespace {
// Each node keeps its query row number under this role; every lookup reads it back with toInt.
constexpr int kRowRole = Qt::UserRole;

// Counts ancestors: a top-level node is 0, its children 1, and so on.
int levelOf(const QTreeWidgetItem *item)
{
    int level = 0;
    for (auto *p = item->parent(); p; p = p->parent())
        ++level;
    return level;
}
}  // namespace

DataTree::DataTree(QWidget *parent, TreeFields fields, TreePictures pictures)
    : QTreeWidget(parent), fields_(std::move(fields)), pictures_(std::move(pictures))
{
    setHeaderHidden(true);
    setEditTriggers(NoEditTriggers);
    // Repaints every icon, so the node that lost the selection gets its level picture back.
    connect(this, &QTreeWidget::itemSelectionChanged, this, &DataTree::paintPictures);
}

void DataTree::fill(Query &rows)
{
    clear();
    // Parents are resolved only after every row has a node, so a child may come before its parent
    // in the query; with duplicate keys the later row wins.
    QHash<QString, QTreeWidgetItem *> byKey;
    QList<QPair<QTreeWidgetItem *, QString>> parents;
    for (int row = 0; row < rows.recordCount(); ++row) {
        rows.setRecNo(row);
        auto *item = new QTreeWidgetItem({rows.asString(fields_.display)});
        item->setData(0, kRowRole, row);
        item->setToolTip(0, item->text(0));
        byKey.insert(rows.asString(fields_.key), item);
        parents.append({item, rows.asString(fields_.parent)});
    }
    for (const auto &[item, parent] : parents) {
        QTreeWidgetItem *up = byKey.value(parent);
        // A row naming its own key or no key of the set becomes top-level. Example: A with parent
        // "" and B with parent A give A on top and B under it.
        if (up && up != item)
            up->addChild(item);
        else
            addTopLevelItem(item);
    }
    // The loop left the query on its last row; it is put back on the first.
    rows.first();
    paintPictures();
}

int DataTree::selectedRow() const
{
    const QList<QTreeWidgetItem *> items = selectedItems();
    // With several nodes selected, only the first counts.
    return items.isEmpty() ? -1 : items.first()->data(0, kRowRole).toInt();
}

bool DataTree::selectedHasChildren() const
{
    const QList<QTreeWidgetItem *> items = selectedItems();
    return !items.isEmpty() && items.first()->childCount() > 0;
}

int DataTree::openFirstLeafOfSelected()
{
    const QList<QTreeWidgetItem *> items = selectedItems();
    if (items.isEmpty())
        return -1;
    QTreeWidgetItem *item = items.first();
    // Follows first children down, expanding each; a selected leaf returns its own row and expands
    // nothing.
    for (; item->childCount() > 0; item = item->child(0))
        item->setExpanded(true);
    return item->data(0, kRowRole).toInt();
}

QList<int> DataTree::leafRows() const
{
    QList<int> rows;
    // Pre-order over all nodes, collapsed ones included.
    for (QTreeWidgetItemIterator it(const_cast<DataTree *>(this)); *it; ++it)
        if ((*it)->childCount() == 0)
            rows << (*it)->data(0, kRowRole).toInt();
    return rows;
}

QTreeWidgetItem *DataTree::itemAt(int position) const
{
    QTreeWidgetItemIterator it(const_cast<DataTree *>(this));
    // Positions count every node in pre-order, collapsed ones too; past the end this gives null,
    // which collapseAndSelect skips.
    for (int i = 0; *it && i < position; ++i)
        ++it;
    return *it;
}

void DataTree::collapseAndSelect(std::initializer_list<int> collapse, int select)
{
    for (int position : collapse)
        if (QTreeWidgetItem *item = itemAt(position))
            item->setExpanded(false);
    if (QTreeWidgetItem *item = itemAt(select)) {
        setCurrentItem(item);
        scrollToItem(item);
    }
}

void DataTree::paintPictures()
{
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        QTreeWidgetItem *item = *it;
        // The level is capped at 3, so deeper nodes share the last picture.
        item->setIcon(0, item->isSelected() ? pictures_.selected : pictures_.levels[std::min(levelOf(item), 3)]);
    }
}

}  // namespace lc
