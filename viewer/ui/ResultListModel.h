#pragma once

#include "common/GridModel.h"
#include "service/ShownCatalogue.h"

// The list of results: the rows of the shown catalogue, a cell written only
// when it is drawn, so a school's hundred thousand results cost no text
// until they are scrolled to. The columns are those of ToSGMain, then the
// class and the date, by which the latest result is found. The model resets
// itself whenever the shown catalogue changes.
class ResultListModel : public GridModel {
public:
    // The first five are ToSGMain's, in its order.
    enum Column { Student, Lesson, Mark, Subject, Section, Class, Date, ColumnCount };
    using SortKey = ShownCatalogue::SortKey;

    explicit ResultListModel(ShownCatalogue& shown, QObject* parent = nullptr);

    static SortKey sortKeyOf(Column column);
    static Column columnOf(SortKey key);

    // Sorts the shown catalogue's rows, stable over their order.
    void sort(int column, Qt::SortOrder order) override;

    // An empty list keeps the grid's two rows, as its fill leaves them.
    int gridRowCount() const override { return std::max(2, shown_.rowCount() + 1); }
    int fixedRows() const override { return 1; }
    int fixedCols() const override { return 1; }
    int colWidth(int gridCol) const override;
    QString cornerText() const override { return QStringLiteral("№"); }
    bool isShown() const override { return shown_.rowCount() > 0; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    ShownCatalogue& shown_;
};
