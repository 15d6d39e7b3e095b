#pragma once

#include <QAbstractTableModel>
#include <QString>

// A table model that looks like the platform's string grid: its fixed rows
// are the column headers and its fixed columns the row headers. Rows and
// columns are also counted as the grid counts them, fixed ones included,
// which is how the windows and their users number them.
class GridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The grid's rows, fixed ones included.
    virtual int gridRowCount() const = 0;
    virtual int fixedRows() const = 0;
    virtual int fixedCols() const = 0;
    // The width the grid gives its column, in pixels.
    virtual int colWidth(int gridCol) const = 0;
    // The top-left fixed cell.
    virtual QString cornerText() const = 0;
    // An empty list hides its grid.
    virtual bool isShown() const = 0;

    int gridCol(int modelCol) const { return modelCol + fixedCols(); }
    int gridRow(int modelRow) const { return modelRow + fixedRows(); }

    // One model reset after a fill, however many rows it wrote.
    void reload() {
        beginResetModel();
        endResetModel();
    }
};
