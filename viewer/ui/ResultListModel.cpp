#include "viewer/ui/ResultListModel.h"

#include "catalogue/TWorkFilesListKind.h"
#include "viewer/ui/ViewerParts.h"

ResultListModel::ResultListModel(const CatalogueView& list, QObject* parent)
    : GridModel(parent)
    , list_(list) {}

int ResultListModel::colWidth(int gridCol) const {
    if (gridCol == 0)
        return ViewerParts::kNumberColumnWidth;
    const auto columns = TWorkFilesListKind::mainColumns();
    return gridCol <= int(columns.size()) ? columns[size_t(gridCol - 1)].width : 0;
}

int ResultListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : list_.Count();
}

int ResultListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(TWorkFilesListKind::mainColumns().size());
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole || index.row() >= list_.Count())
        return {};
    return TWorkFilesListKind::mainColumns()[size_t(index.column())].cell(
        list_.record(index.row()));
}

QVariant ResultListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return QString::number(section + 1);
    const auto columns = TWorkFilesListKind::mainColumns();
    return section < int(columns.size()) ? columns[size_t(section)].header.toString() : QVariant();
}
