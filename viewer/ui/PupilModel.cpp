#include "viewer/ui/PupilModel.h"

#include "reports/PupilReport.h"

#include <QFileInfo>

namespace {

using Result = PupilCard::Result;

QString display(const Result& r, int column) {
    switch (column) {
    case PupilModel::Date:
        return resultDateText(r);
    case PupilModel::Subject:
        return ansiToWide(r.MySubject);
    case PupilModel::Theme:
        return ansiToWide(r.MyTheme);
    case PupilModel::Lesson:
        return ansiToWide(r.MySubTheme);
    case PupilModel::Mark:
        return QString::number(r.ResScore);
    case PupilModel::Percent:
        return r.percent ? QString::number(*r.percent, 'f', 1) : QString();
    case PupilModel::File:
        // The folders are those of the class and subject beside it.
        return QFileInfo(r.file).fileName();
    default:
        return {};
    }
}

QString toolTip(const Result& r, int column) {
    switch (column) {
    case PupilModel::Percent:
        return r.percent ? QString() : QStringLiteral("В результате нет баллов");
    case PupilModel::File:
        return r.file;
    case PupilModel::Subject:
    case PupilModel::Theme:
    case PupilModel::Lesson:
        return display(r, column);
    default:
        return {};
    }
}

} // namespace

void PupilModel::show(std::vector<PupilCard::Result> results) {
    beginResetModel();
    results_ = std::move(results);
    endResetModel();
}

int PupilModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(results_.size());
}

int PupilModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PupilModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const Result& r = results_[size_t(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return display(r, column);
    case Qt::TextAlignmentRole:
        return int(column == Mark || column == Percent ? Qt::AlignCenter
                                                       : Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ToolTipRole: {
        const QString tip = toolTip(r, column);
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    default:
        return {};
    }
}

QVariant PupilModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::ToolTipRole && section == Percent)
        return QStringLiteral("Баллы верных ответов от баллов всех вопросов результата");
    return role == Qt::DisplayRole ? QVariant(pupilResultHeaders().value(section)) : QVariant();
}
