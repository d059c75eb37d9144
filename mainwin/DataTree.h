#pragma once
#include <QIcon>
#include <QTreeWidget>

namespace lc {

class Query;

// The fields a tree is built from: each row is a node under the row whose
// key equals its parent field; a row whose parent is no key of the set is a
// top-level node.
struct TreeFields {
    QString key, parent, display;
};

// Node pictures by level (0 = top level), and the picture of the selected node.
struct TreePictures {
    QIcon levels[4];
    QIcon selected;
};

// A read-only tree over the rows of a query, rebuilt on demand.
class DataTree : public QTreeWidget {
    Q_OBJECT
public:
    DataTree(QWidget *parent, TreeFields fields, TreePictures pictures);

    // Rebuilds the nodes from all rows of the query.
    void fill(Query &rows);
    // The query row of the selected node, or -1.
    int selectedRow() const;
    bool selectedHasChildren() const;
    // The query row of the first node without children at or under the
    // selected node (first children all the way down), or -1; the nodes on
    // the way are expanded so that it can be seen.
    int openFirstLeafOfSelected();
    // The query rows of every node without children, top to bottom.
    QList<int> leafRows() const;
    // Collapses the nodes at the given positions of the node list (top to
    // bottom, as shown) and selects the one at `select`.
    void collapseAndSelect(std::initializer_list<int> collapse, int select);

private:
    void paintPictures();
    QTreeWidgetItem *itemAt(int position) const;
    TreeFields fields_;
    TreePictures pictures_;
};

}  // namespace lc
