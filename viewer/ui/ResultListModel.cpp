/*
 * Presents the records of the shown catalogue as the rows of a list and keeps no copy of them: the
 * row count and the records are asked of shown_ each time. One constant table holds each column's
 * header, width, cell text and sort key, and the methods look things up there by column number.
 * Sorting is handed on to the catalogue, and its signals of change become resets of this model.
 */
#include "viewer/ui/ResultListModel.h"

#include "catalogue/TWorkFilesListKind.h"
#include "common/DateTimeValue.h"
#include "common/GridFill.h"
#include "viewer/ui/ViewerParts.h"

#include <array>

namespace {

struct ListColumn {
    GridColumn<TWorkFilesRec> grid;
    ResultListModel::SortKey sortKey;
};

// An entry's place is its column number, so the order here must be that of the Column enum;
// otherwise a header, its cells and its sort key would belong to another column.
const auto kColumns = [] {
    using Key = ResultListModel::SortKey;
    const auto main = TWorkFilesListKind::mainColumns();
    const GridColumn<TWorkFilesRec> schoolClass{u"Класс", 45, [](const TWorkFilesRec& r) {
                                                    return ansiToWide(r.MyClass + r.MyClassLitera);
                                                }};
    const GridColumn<TWorkFilesRec> date{u"Дата", 125, [](const TWorkFilesRec& r) {
                                             return DateTimeValue::toQDateTime(r.MyDateTime)
                                                 .toString(QStringLiteral("dd.MM.yyyy HH:mm"));
                                         }};
    return std::array<ListColumn, ResultListModel::ColumnCount>{{
        {main[ResultListModel::Student], Key::FIO},
        {main[ResultListModel::Lesson], Key::MySubTheme},
        {main[ResultListModel::Mark], Key::ResScore},
        {main[ResultListModel::Subject], Key::MySubject},
        {main[ResultListModel::Section], Key::MyTheme},
        {schoolClass, Key::Class},
        {date, Key::MyDateTime},
    }};
}();

} // namespace

ResultListModel::ResultListModel(ShownCatalogue& shown, QObject* parent)
    : GridModel(parent)
    , shown_(shown) {
    // The two signals must come in pairs around a change, as a reset that is begun has to be
    // ended. The model holds only a reference, so the catalogue must outlive it.
    connect(&shown_, &ShownCatalogue::aboutToChange, this, &ResultListModel::beginResetModel);
    connect(&shown_, &ShownCatalogue::changed, this, &ResultListModel::endResetModel);
}

ResultListModel::SortKey ResultListModel::sortKeyOf(Column column) {
    return kColumns[size_t(column)].sortKey;
}

// The reverse of sortKeyOf. A key that no column has gives ColumnCount, because the search then
// stops at the end.
ResultListModel::Column ResultListModel::columnOf(SortKey key) {
    const auto found = std::find_if(kColumns.begin(), kColumns.end(),
                                    [key](const ListColumn& c) { return c.sortKey == key; });
    return Column(found - kColumns.begin());
}

void ResultListModel::sort(int column, Qt::SortOrder order) {
    // Qt's views use column -1 for "not sorted"; the catalogue then keeps the order it has.
    if (column < 0 || column >= ColumnCount)
        return;
    shown_.setSort({sortKeyOf(Column(column)), order == Qt::AscendingOrder
                                                   ? ShownCatalogue::Order::Up
                                                   : ShownCatalogue::Order::Down});
}

int ResultListModel::colWidth(int gridCol) const {
    // Grid columns count the row number's column as 0, so grid column 1 is the model's column 0.
    // Past the last one the width is 0.
    if (gridCol == 0)
        return ViewerParts::kNumberColumnWidth;
    return gridCol <= ColumnCount ? kColumns[size_t(gridCol - 1)].grid.width : 0;
}

int ResultListModel::rowCount(const QModelIndex& parent) const {
    // Rows have no children, so a valid parent has neither rows nor columns.
    return parent.isValid() ? 0 : shown_.rowCount();
}

int ResultListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
    // checkIndex also turns down an index of another model or one out of range, so the lookups
    // below stay within bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole)
        return {};
    return kColumns[size_t(index.column())].grid.cell(shown_.record(index.row()));
}

QVariant ResultListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return QString::number(section + 1);
    return section >= 0 && section < ColumnCount ? kColumns[size_t(section)].grid.header.toString()
                                                 : QVariant();
}
