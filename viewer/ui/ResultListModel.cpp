#include "viewer/ui/ResultListModel.h"

#include "catalogue/TWorkFilesListKind.h"
#include "common/DateTimeValue.h"
#include "viewer/ui/ViewerParts.h"

#include <array>

namespace {

// The columns of ToSGMain, then the class ("9А") and the date.
const auto kColumns = [] {
    const auto main = TWorkFilesListKind::mainColumns();
    std::array<GridColumn<TWorkFilesRec>, 7> all{};
    std::copy(main.begin(), main.end(), all.begin());
    all[5] = {u"Класс", 45,
              [](const TWorkFilesRec& r) { return ansiToWide(r.MyClass + r.MyClassLitera); }};
    all[6] = {u"Дата", 125, [](const TWorkFilesRec& r) {
                  return DateTimeValue::toQDateTime(r.MyDateTime)
                      .toString(QStringLiteral("dd.MM.yyyy HH:mm"));
              }};
    return all;
}();

constexpr TWorkFilesList::SortKey kSortKeys[] = {
    TWorkFilesList::SortKey::FIO,       TWorkFilesList::SortKey::MySubTheme,
    TWorkFilesList::SortKey::ResScore,  TWorkFilesList::SortKey::MySubject,
    TWorkFilesList::SortKey::MyTheme,   TWorkFilesList::SortKey::Class,
    TWorkFilesList::SortKey::MyDateTime};
static_assert(std::size(kSortKeys) == std::tuple_size_v<decltype(kColumns)>);

} // namespace

ResultListModel::ResultListModel(const CatalogueView& list, QObject* parent)
    : GridModel(parent)
    , list_(list) {}

std::span<const GridColumn<TWorkFilesRec>> ResultListModel::columns() { return kColumns; }

ResultListModel::SortKey ResultListModel::sortKeyOf(int column) {
    return kSortKeys[size_t(column)];
}

int ResultListModel::columnOf(SortKey key) {
    return int(std::find(std::begin(kSortKeys), std::end(kSortKeys), key) - std::begin(kSortKeys));
}

int ResultListModel::colWidth(int gridCol) const {
    if (gridCol == 0)
        return ViewerParts::kNumberColumnWidth;
    return gridCol <= int(kColumns.size()) ? kColumns[size_t(gridCol - 1)].width : 0;
}

int ResultListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : list_.Count();
}

int ResultListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(kColumns.size());
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole || index.row() >= list_.Count())
        return {};
    return kColumns[size_t(index.column())].cell(list_.record(index.row()));
}

QVariant ResultListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return QString::number(section + 1);
    return section < int(kColumns.size()) ? kColumns[size_t(section)].header.toString()
                                          : QVariant();
}
