#pragma once

#include "reports/FigureColumn.h"

#include <QAbstractTableModel>

#include <algorithm>
#include <numeric>
#include <vector>

// Records as a table of their figure columns: each cell as the column
// reads it and where it places it, a text cell's whole text as its
// tool-tip (a column may be too narrow for it), the columns' headers and
// what they mean; sortable by any column, numbers as numbers, texts as
// texts and a figure that is none last either way.
template <class Rec> class FigureModel : public QAbstractTableModel {
public:
    explicit FigureModel(const FigureColumns<Rec>& columns, QObject* parent = nullptr)
        : QAbstractTableModel(parent)
        , columns_(columns) {}

    void show(std::vector<Rec> rows) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
    // In the order on show.
    const std::vector<Rec>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(columns_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid())
            return {};
        const FigureColumn<Rec>& column = columns_[size_t(index.column())];
        const Rec& row = rows_[size_t(index.row())];
        switch (role) {
        case Qt::DisplayRole:
            return Figure::read(column.value(row), column.decimals);
        case Qt::TextAlignmentRole:
            return int(column.align == FigureAlign::Left ? Qt::AlignLeft | Qt::AlignVCenter
                                                         : Qt::AlignCenter);
        case Qt::ToolTipRole: {
            const FigureValue value = column.value(row);
            const bool text = std::holds_alternative<QString>(value) ||
                              std::holds_alternative<QStringList>(value);
            return text ? QVariant(Figure::read(value, column.decimals)) : QVariant();
        }
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
            return QAbstractTableModel::headerData(section, orientation, role);
        const FigureColumn<Rec>& column = columns_[size_t(section)];
        switch (role) {
        case Qt::DisplayRole:
            return headerText(column);
        case Qt::ToolTipRole:
            return column.toolTip.isEmpty() ? QVariant() : QVariant(column.toolTip);
        default:
            return {};
        }
    }

    void sort(int column, Qt::SortOrder order) override {
        if (column < 0 || column >= columnCount())
            return;
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        const std::vector<int> rows = sortedRows(columns_[size_t(column)], order);
        std::vector<Rec> reordered;
        reordered.reserve(rows.size());
        std::vector<int> newRowOf(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            reordered.push_back(std::move(rows_[size_t(rows[i])]));
            newRowOf[size_t(rows[i])] = int(i);
        }
        rows_ = std::move(reordered);
        // A selection in the table stays with its row.
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        for (const QModelIndex& index : before)
            after.append(this->index(newRowOf[size_t(index.row())], index.column()));
        changePersistentIndexList(before, after);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

protected:
    const FigureColumn<Rec>& column(int section) const { return columns_[size_t(section)]; }
    virtual QString headerText(const FigureColumn<Rec>& c) const { return c.shownHeader(); }

    // For a table of narrow figures: a brief header as it is (a bound
    // beside its figure says only "от" or "до"), another in two lines.
    static QString briefOrInTwoLines(const FigureColumn<Rec>& c) {
        return c.brief.isEmpty() ? inTwoLines(c.header) : c.brief;
    }

private:
    // A header of more than one word in two lines, the longest line the
    // shortest it can be.
    static QString inTwoLines(const QString& header) {
        const QStringList words = header.split(u' ');
        if (words.size() < 2)
            return header;
        qsizetype best = 1;
        qsizetype bestLongest = header.size();
        for (qsizetype at = 1; at < words.size(); ++at) {
            const qsizetype longest =
                std::max(words.mid(0, at).join(u' ').size(), words.mid(at).join(u' ').size());
            if (longest < bestLongest) {
                best = at;
                bestLongest = longest;
            }
        }
        return words.mid(0, best).join(u' ') + u'\n' + words.mid(best).join(u' ');
    }

    // The rows in their new order, by their old numbers. Rows a column
    // holds equal keep their order, so a sort by another column first
    // decides between them.
    std::vector<int> sortedRows(const FigureColumn<Rec>& c, Qt::SortOrder order) const {
        std::vector<FigureValue> keys;
        keys.reserve(rows_.size());
        for (const Rec& row : rows_)
            keys.push_back(c.sortValue(row));
        std::vector<int> rows(rows_.size());
        std::iota(rows.begin(), rows.end(), 0);
        const auto sorted = std::stable_partition(
            rows.begin(), rows.end(), [&](int row) { return Figure::sortable(keys[size_t(row)]); });
        std::stable_sort(rows.begin(), sorted, [&](int a, int b) {
            return order == Qt::AscendingOrder ? Figure::less(keys[size_t(a)], keys[size_t(b)])
                                               : Figure::less(keys[size_t(b)], keys[size_t(a)]);
        });
        return rows;
    }

    const FigureColumns<Rec>& columns_;
    std::vector<Rec> rows_;
};
