#pragma once

#include "catalogue/CatalogueView.h"
#include "common/GridFill.h"
#include "common/GridModel.h"

#include <algorithm>
#include <span>

// The list of results over the catalogue's records that the view shows: a
// cell is written only when it is shown, so a school's hundred thousand
// results cost no text until they are scrolled to. The columns are those of
// ToSGMain, then the class and the date, by which the latest result is
// found. After the view changes, reload() tells the table.
class ResultListModel : public GridModel {
public:
    using SortKey = TWorkFilesList::SortKey;

    explicit ResultListModel(const CatalogueView& list, QObject* parent = nullptr);

    static std::span<const GridColumn<TWorkFilesRec>> columns();
    // The sort of a column of the model, and the column a sort shows on.
    static SortKey sortKeyOf(int column);
    static int columnOf(SortKey key);

    // An empty list keeps the grid's two rows, as its fill leaves them.
    int gridRowCount() const override { return std::max(2, list_.Count() + 1); }
    int fixedRows() const override { return 1; }
    int fixedCols() const override { return 1; }
    int colWidth(int gridCol) const override;
    QString cornerText() const override { return QStringLiteral("№"); }
    bool isShown() const override { return list_.Count() > 0; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const CatalogueView& list_;
};
