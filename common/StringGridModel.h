#pragma once

#include "common/GridModel.h"
#include "common/StringGrid.h"

#include <functional>

// Shows a StringGrid in a table view without a widget per cell. A grid fill
// is followed by reload().
class StringGridModel : public GridModel {
    Q_OBJECT

public:
    // Called with the grid's column and row of an edited cell and its text.
    using CellEdited = std::function<void(int col, int row, const QString& value)>;

    explicit StringGridModel(StringGrid& grid, QObject* parent = nullptr);

    StringGrid& grid() { return grid_; }

    // Cells become editable; an edit goes to the callback, which writes it
    // back into its list (and may fill the grid anew).
    void setCellEdited(CellEdited cellEdited) { cellEdited_ = std::move(cellEdited); }

    int gridRowCount() const override { return grid_.rowCount(); }
    int fixedRows() const override;
    int fixedCols() const override;
    int colWidth(int gridCol) const override { return grid_.colWidth(gridCol); }
    QString cornerText() const override;
    bool isShown() const override { return grid_.isVisible(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    StringGrid& grid_;
    CellEdited cellEdited_;
};
