#include "viewer/ui/StatsModel.h"

#include "reports/StatsReport.h"

#include <algorithm>

namespace {

QString oneDecimal(const std::optional<double>& value) {
    return value ? QString::number(*value, 'f', 1) : QString();
}

// How a column orders its questions; questions it holds equal keep their
// order, so a sort by another column first decides between them.
bool less(const LessonStats::Question& a, const LessonStats::Question& b, int column) {
    switch (column) {
    case 0:
        return a.TestID < b.TestID;
    case 1:
        return ansiToWide(a.MyTestText).localeAwareCompare(ansiToWide(b.MyTestText)) < 0;
    case 2:
        return a.attempts < b.attempts;
    case StatsModel::kFacilityColumn:
        return a.facility < b.facility;
    case 4: // a question that cannot be told comes after every figure
        return a.discrimination.has_value() &&
               (!b.discrimination.has_value() || *a.discrimination < *b.discrimination);
    default:
        return a.commonWrongCount < b.commonWrongCount;
    }
}

} // namespace

void StatsModel::show(std::vector<LessonStats::Question> questions) {
    beginResetModel();
    questions_ = std::move(questions);
    endResetModel();
}

int StatsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(questions_.size());
}

int StatsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(statsQuestionHeaders().size());
}

QVariant StatsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const LessonStats::Question& q = questions_[size_t(index.row())];
    if (role == Qt::TextAlignmentRole)
        return int(index.column() == 1 || index.column() == 5 ? Qt::AlignLeft | Qt::AlignVCenter
                                                              : Qt::AlignCenter);
    if (role == Qt::ToolTipRole && (index.column() == 1 || index.column() == 5))
        return index.column() == 1 ? ansiToWide(q.MyTestText) : commonWrongText(q);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case 0:
        return q.TestID;
    case 1:
        return ansiToWide(q.MyTestText);
    case 2:
        return q.attempts;
    case kFacilityColumn:
        return oneDecimal(q.facility);
    case 4:
        return oneDecimal(q.discrimination);
    default:
        return commonWrongText(q);
    }
}

QVariant StatsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return statsQuestionHeaders().value(section);
}

void StatsModel::sort(int column, Qt::SortOrder order) {
    emit layoutAboutToBeChanged();
    std::stable_sort(
        questions_.begin(), questions_.end(),
        [column, order](const LessonStats::Question& a, const LessonStats::Question& b) {
            return order == Qt::AscendingOrder ? less(a, b, column) : less(b, a, column);
        });
    emit layoutChanged();
}
