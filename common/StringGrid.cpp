/*
 * Keeps the cells in one vector, row after row, so that a cell lies at row * colCount_ + col.
 * Changes of the counts therefore have to keep cells_ and colWidths_ in step with them. Access by
 * position is checked first: outside the grid a text reads as empty, a width as 0, and writes are
 * dropped.
 */
#include "common/StringGrid.h"

#include <algorithm>

StringGrid::StringGrid(int colCount, int rowCount)
    : colCount_(std::max(colCount, 0))
    , rowCount_(std::max(rowCount, 0))
    , cells_(size_t(colCount_) * size_t(rowCount_))
    , colWidths_(size_t(colCount_), kDefaultColWidth) {}

void StringGrid::setColCount(int count) {
    count = std::max(count, 0);
    if (count == colCount_)
        return;
    // The column count is the stride of a row, so a plain resize would misplace cells: (0, 1) lies
    // at index 3 with 3 columns, but at 5 with 5.
    std::vector<QString> cells(size_t(count) * size_t(rowCount_));
    const int kept = std::min(count, colCount_);
    for (int row = 0; row < rowCount_; ++row)
        for (int col = 0; col < kept; ++col)
            cells[size_t(row) * size_t(count) + size_t(col)] =
                std::move(cells_[size_t(row) * size_t(colCount_) + size_t(col)]);
    cells_ = std::move(cells);
    colWidths_.resize(size_t(count), kDefaultColWidth);
    colCount_ = count;
}

void StringGrid::setRowCount(int count) {
    rowCount_ = std::max(count, 0);
    // Rows are added or dropped at the vector's end, so the remaining cells keep their indexes.
    cells_.resize(size_t(colCount_) * size_t(rowCount_));
}

bool StringGrid::contains(int col, int row) const {
    return col >= 0 && col < colCount_ && row >= 0 && row < rowCount_;
}

QString StringGrid::cell(int col, int row) const {
    return contains(col, row) ? cells_[size_t(row) * size_t(colCount_) + size_t(col)] : QString();
}

void StringGrid::setCell(int col, int row, const QString& text) {
    if (contains(col, row))
        cells_[size_t(row) * size_t(colCount_) + size_t(col)] = text;
}

void StringGrid::clearCells() { std::fill(cells_.begin(), cells_.end(), QString()); }

int StringGrid::colWidth(int col) const {
    return col >= 0 && col < colCount_ ? colWidths_[size_t(col)] : 0;
}

void StringGrid::setColWidth(int col, int width) {
    if (col >= 0 && col < colCount_)
        colWidths_[size_t(col)] = width;
}
