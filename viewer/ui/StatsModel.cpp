#include "viewer/ui/StatsModel.h"

#include "reports/StatsReport.h"

#include <algorithm>
#include <numeric>

namespace {

QString oneDecimal(const std::optional<double>& value) {
    return value ? QString::number(*value, 'f', 1) : QString();
}

// How a column orders its questions; questions it holds equal keep their
// order, so a sort by another column first decides between them.
bool less(const LessonStats::Question& a, const LessonStats::Question& b, int column) {
    switch (column) {
    case StatsModel::Number:
        return a.TestID < b.TestID;
    case StatsModel::Text:
        return ansiToWide(a.MyTestText).localeAwareCompare(ansiToWide(b.MyTestText)) < 0;
    case StatsModel::Answers:
        return a.attempts < b.attempts;
    case StatsModel::Facility:
        return a.facility < b.facility;
    case StatsModel::Discrimination:
        return *a.discrimination < *b.discrimination; // those without one are put aside
    default:
        return a.commonWrongCount < b.commonWrongCount;
    }
}

QVariant headerToolTip(int column) {
    switch (column) {
    case StatsModel::Facility:
        return QStringLiteral("Доля ответов на вопрос, данных верно");
    case StatsModel::Discrimination:
        return QStringLiteral(
            "Насколько вопрос отделяет сильных учеников от слабых, от −100 до 100: связь "
            "верного ответа с баллами за остальные вопросы. Около нуля или ниже — вопрос "
            "стоит проверить");
    case StatsModel::CommonWrong:
        return QStringLiteral("Неверный ответ, данный чаще других, и сколько раз");
    default:
        return {};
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
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant StatsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const LessonStats::Question& q = questions_[size_t(index.row())];
    const int column = index.column();
    if (role == Qt::TextAlignmentRole)
        return int(column == Text || column == CommonWrong ? Qt::AlignLeft | Qt::AlignVCenter
                                                           : Qt::AlignCenter);
    if (role == Qt::ToolTipRole && (column == Text || column == CommonWrong))
        return column == Text ? ansiToWide(q.MyTestText) : commonWrongText(q);
    if (role != Qt::DisplayRole)
        return {};
    switch (column) {
    case Number:
        return q.TestID;
    case Text:
        return ansiToWide(q.MyTestText);
    case Answers:
        return q.attempts;
    case Facility:
        return oneDecimal(q.facility);
    case Discrimination:
        return oneDecimal(q.discrimination);
    default:
        return commonWrongText(q);
    }
}

QVariant StatsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::ToolTipRole)
        return headerToolTip(section);
    return role == Qt::DisplayRole ? QVariant(statsQuestionHeaders().value(section)) : QVariant();
}

void StatsModel::sort(int column, Qt::SortOrder order) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The rows in their new order, by their old numbers.
    std::vector<int> rows(questions_.size());
    std::iota(rows.begin(), rows.end(), 0);
    const auto question = [this](int row) -> const LessonStats::Question& {
        return questions_[size_t(row)];
    };
    // A question whose discrimination cannot be told goes last either way.
    const auto sorted = column == Discrimination
                            ? std::stable_partition(
                                  rows.begin(), rows.end(),
                                  [&](int row) { return question(row).discrimination.has_value(); })
                            : rows.end();
    std::stable_sort(rows.begin(), sorted, [&](int a, int b) {
        return order == Qt::AscendingOrder ? less(question(a), question(b), column)
                                           : less(question(b), question(a), column);
    });
    std::vector<LessonStats::Question> reordered;
    reordered.reserve(rows.size());
    std::vector<int> newRowOf(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        reordered.push_back(std::move(questions_[size_t(rows[i])]));
        newRowOf[size_t(rows[i])] = int(i);
    }
    questions_ = std::move(reordered);
    // A selection in the table stays with its question.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex& index : before)
        after.append(this->index(newRowOf[size_t(index.row())], index.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
