#pragma once

#include "common/StringGrid.h"

#include <QAbstractTableModel>

#include <functional>

// Shows a StringGrid in a table view without a widget per cell: its fixed
// rows become the column headers and its fixed columns the row headers, as
// the grid's own fixed cells would look. A grid fill is followed by
// reload(), one model reset, however many rows it wrote.
class StringGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // Called with the grid's column and row of an edited cell and its text.
    using CellEdited = std::function<void(int col, int row, const QString& value)>;

    explicit StringGridModel(StringGrid& grid, QObject* parent = nullptr);

    StringGrid& grid() { return grid_; }
    void reload();

    // Cells become editable; an edit goes to the callback, which writes it
    // back into its list (and may fill the grid anew).
    void setCellEdited(CellEdited cellEdited) { cellEdited_ = std::move(cellEdited); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Between the grid's coordinates and the model's.
    int gridCol(int modelCol) const { return modelCol + fixedCols(); }
    int gridRow(int modelRow) const { return modelRow + fixedRows(); }

private:
    int fixedCols() const;
    int fixedRows() const;

    StringGrid& grid_;
    CellEdited cellEdited_;
};
