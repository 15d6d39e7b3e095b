#pragma once

#include <QString>

#include <vector>

// The plain grid that every grid fill writes: cells addressed by column and
// row from 0, counts, fixed columns and rows, column widths and visibility.
// Windows show it through a table model; the data layers need nothing more.
class StringGrid {
public:
    static constexpr int kDefaultColWidth = 64;

    StringGrid(int colCount = 5, int rowCount = 5);

    int colCount() const { return colCount_; }
    int rowCount() const { return rowCount_; }
    // Resizing keeps the cells that stay inside the grid.
    void setColCount(int count);
    void setRowCount(int count);

    int fixedCols() const { return fixedCols_; }
    int fixedRows() const { return fixedRows_; }
    void setFixedCols(int count) { fixedCols_ = count; }
    void setFixedRows(int count) { fixedRows_ = count; }

    // Cells outside the grid read as empty and ignore writes.
    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);
    void clearCells();

    int colWidth(int col) const;
    void setColWidth(int col, int width);

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

private:
    bool contains(int col, int row) const;

    int colCount_;
    int rowCount_;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    bool visible_ = true;
    std::vector<QString> cells_; // row by row
    std::vector<int> colWidths_;
};
