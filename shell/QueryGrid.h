#pragma once
#include <QAbstractTableModel>
#include <QTableView>
#include <functional>

namespace lc {

class Query;

// A column of a grid over a query: the field, its title, width and alignment,
// and a unit shown after each value (such as "%").
struct GridColumn {
    QString field, title;
    int width;
    Qt::Alignment align;
    Qt::Alignment titleAlign = Qt::AlignLeft;
    QString suffix = {};
};

// Where a grid's rows come from: the data module may not exist yet when the
// grid is made, so it is asked for its query at each use.
using QuerySource = std::function<Query *()>;

// Read-only rows of a query for a grid; reloaded with refresh().
class QueryTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    QueryTableModel(QuerySource source, QList<GridColumn> columns, QObject *parent);
    void refresh();
    const QList<GridColumn> &columns() const { return columns_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QuerySource source_;
    QList<GridColumn> columns_;
    QVector<QStringList> rows_;
};

// A grid over a query with whole-row selection; the selected row becomes the
// query's current row.
class QueryGrid : public QTableView {
    Q_OBJECT
public:
    QueryGrid(QuerySource source, QList<GridColumn> columns, QWidget *parent = nullptr);
    void refresh();

private:
    QuerySource source_;
    QueryTableModel *model_;
};

}  // namespace lc
