/*
 * Presents the grid without its fixed rows and columns, which supply the headers and the corner
 * text instead. Model indexes thus start at the first cell that is not fixed and are converted
 * before the grid is asked. No text is copied here: reads go to the grid itself, and an edit is
 * stored there before the callback hears of it.
 */
#include "common/StringGridModel.h"

#include <algorithm>

StringGridModel::StringGridModel(StringGrid& grid, QObject* parent)
    : GridModel(parent)
    , grid_(grid) {}

int StringGridModel::fixedCols() const {
    // The grid stores whatever fixed count it is given. Clamped, 5 fixed of 3 columns count as 3,
    // and columnCount gives 0 rather than -2.
    return std::clamp(grid_.fixedCols(), 0, grid_.colCount());
}

int StringGridModel::fixedRows() const {
    return std::clamp(grid_.fixedRows(), 0, grid_.rowCount());
}

QString StringGridModel::cornerText() const {
    return grid_.fixedCols() > 0 && grid_.fixedRows() > 0 ? grid_.cell(0, 0) : QString();
}

int StringGridModel::rowCount(const QModelIndex& parent) const {
    // Cells of a table have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : grid_.rowCount() - fixedRows();
}

int StringGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : grid_.colCount() - fixedCols();
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return grid_.cell(gridCol(index.column()), gridRow(index.row()));
}

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    // The last fixed row or column carries the headers.
    if (orientation == Qt::Horizontal)
        return fixedRows() > 0 ? grid_.cell(gridCol(section), fixedRows() - 1) : QVariant();
    return fixedCols() > 0 ? grid_.cell(fixedCols() - 1, gridRow(section)) : QVariant();
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (cellEdited_ && index.isValid())
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool StringGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!cellEdited_ || !index.isValid() || role != Qt::EditRole)
        return false;
    const int col = gridCol(index.column());
    const int row = gridRow(index.row());
    grid_.setCell(col, row, value.toString());
    // Called before dataChanged, since the callback may change the grid again and the views should
    // then read the final text.
    cellEdited_(col, row, value.toString());
    emit dataChanged(index, index);
    return true;
}
