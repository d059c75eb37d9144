/*
 * Shows a query's rows in a read-only table. On refresh the model copies every row into strings,
 * adding each column's suffix, and restores the query's position afterwards. The view pushes its
 * selected row back to the query as the current record, using recordCount as the position when
 * nothing is selected.
 */
#include "shell/QueryGrid.h"
#include "store/Query.h"
#include <QHeaderView>

namespace lc {

QueryTableModel::QueryTableModel(QuerySource source, QList<GridColumn> columns, QObject *parent)
    : QAbstractTableModel(parent), source_(std::move(source)), columns_(std::move(columns))
{}

void QueryTableModel::refresh()
{
    beginResetModel();
    rows_.clear();
    // The source is asked at each refresh; a null or inactive query leaves the model empty.
    Query *query = source_();
    if (query && query->active()) {
        // The walk moves the query's cursor, so its record number is saved and then restored for
        // the query's other users.
        const int current = query->recNo();
        for (query->first(); !query->eof(); query->next()) {
            QStringList row;
            for (const GridColumn &c : columns_)
                row << query->asString(c.field) + c.suffix;
            rows_ << row;
        }
        query->setRecNo(current);
    }
    endResetModel();
}

int QueryTableModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int QueryTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant QueryTableModel::data(const QModelIndex &index, int role) const
{
    // Text comes from the cached copy, so it changes only on refresh.
    if (role == Qt::DisplayRole)
        return rows_.at(index.row()).at(index.column());
    if (role == Qt::TextAlignmentRole)
        return int(columns_.at(index.column()).align | Qt::AlignVCenter);
    return {};
}

QVariant QueryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return columns_.at(section).title;
    if (role == Qt::TextAlignmentRole)
        return int(columns_.at(section).titleAlign | Qt::AlignVCenter);
    return {};
}

QueryGrid::QueryGrid(QuerySource source, QList<GridColumn> columns, QWidget *parent)
    : QTableView(parent), source_(source), model_(new QueryTableModel(std::move(source), std::move(columns), this))
{
    setModel(model_);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    for (int i = 0; i < model_->columns().size(); ++i)
        setColumnWidth(i, model_->columns().at(i).width);
    // Row numbers equal record numbers because refresh copies the rows in order from the first
    // record.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
        if (Query *query = source_())
            query->setRecNo(current.isValid() ? current.row() : query->recordCount());
    });
}

void QueryGrid::refresh()
{
    model_->refresh();
    // Selecting row 0 also moves the query there through the currentRowChanged handler.
    if (model_->rowCount() > 0)
        selectRow(0);
    else if (Query *query = source_())
        query->setRecNo(query->recordCount());
}

}  // namespace lc
