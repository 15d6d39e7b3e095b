#include "viewer/ui/PupilModel.h"

#include <QFileInfo>

PupilModel::PupilModel(QObject* parent)
    : FigureModel(PupilResults::columns(), parent) {}

QVariant PupilModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const PupilCard::Result& r = rows()[size_t(index.row())];
    // The folders are those of the class and subject beside it; the
    // tool-tip has the whole path.
    if (role == Qt::DisplayRole && index.column() == File)
        return QFileInfo(r.file).fileName();
    if (role == Qt::ToolTipRole && index.column() == Percent && !r.percent)
        return QStringLiteral("В результате нет баллов");
    return FigureModel::data(index, role);
}
