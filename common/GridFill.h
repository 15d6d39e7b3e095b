#pragma once

#include "common/StringGrid.h"

#include <QString>
#include <QStringView>

#include <span>
#include <vector>

// One column of a grid fill after the "№" column: its header, the width it
// sets and how a record's cell reads.
template <class Rec> struct GridColumn {
    QStringView header;
    int width;
    QString (*cell)(const Rec&);
};

// Blanks every cell, then shows one record per row below a header row:
// column 0 numbers the rows from 1, the other columns come from the table.
// An empty list leaves two blank rows and hides the grid.
template <class Rec>
void fillGrid(StringGrid& sg, const std::vector<Rec>& records,
              std::span<const GridColumn<Rec>> columns) {
    sg.clearCells();
    if (records.empty()) {
        sg.setRowCount(2);
        sg.setVisible(false);
        return;
    }
    const int colCount = int(columns.size()) + 1;
    if (sg.colCount() != colCount)
        sg.setColCount(colCount);
    const int rowCount = int(records.size()) + 1;
    if (sg.rowCount() != rowCount)
        sg.setRowCount(rowCount);

    sg.setCell(0, 0, QStringLiteral("№"));
    for (int col = 1; col < colCount; ++col) {
        sg.setCell(col, 0, columns[size_t(col - 1)].header.toString());
        sg.setColWidth(col, columns[size_t(col - 1)].width);
    }
    for (int row = 1; row < rowCount; ++row) {
        const Rec& record = records[size_t(row - 1)];
        sg.setCell(0, row, QString::number(row));
        for (int col = 1; col < colCount; ++col)
            sg.setCell(col, row, columns[size_t(col - 1)].cell(record));
    }
    sg.setVisible(true);
}
