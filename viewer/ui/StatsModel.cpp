#include "viewer/ui/StatsModel.h"

#include "reports/StatsReport.h"
#include "viewer/ui/VerdictLook.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <functional>
#include <numeric>

namespace {

using Question = LessonStats::Question;

QString decimals(const std::optional<double>& value, int places) {
    return value ? QString::number(*value, 'f', places) : QString();
}

// A column's figure as a number to sort by, none when the question has none;
// the texts are sorted as texts.
std::optional<double> figure(const Question& q, int column) {
    switch (column) {
    case StatsModel::Number:
        return q.TestID;
    case StatsModel::Answers:
        return q.attempts;
    case StatsModel::Facility:
        return q.facility;
    case StatsModel::FacilityLow:
        return q.facilityLow;
    case StatsModel::FacilityHigh:
        return q.facilityHigh;
    case StatsModel::Discrimination:
        return q.discrimination;
    case StatsModel::DiscriminationLow:
        return q.discriminationLow;
    case StatsModel::DiscriminationHigh:
        return q.discriminationHigh;
    case StatsModel::Efficiency:
        return q.efficiency;
    case StatsModel::AlphaIfDeleted:
        return q.alphaIfDeleted;
    case StatsModel::CommonWrong:
        return q.commonWrongAnswer ? std::optional<double>(q.commonWrongCount) : std::nullopt;
    case StatsModel::Verdict:
        return double(q.verdict);
    default:
        return std::nullopt;
    }
}

bool isText(int column) { return column == StatsModel::Text || column == StatsModel::Versions; }

QString textOf(const Question& q, int column) {
    return column == StatsModel::Text ? ansiToWide(q.MyTestText) : q.versions;
}

bool hasKey(const Question& q, int column) {
    return isText(column) ? !textOf(q, column).isEmpty() : figure(q, column).has_value();
}

// Questions it holds equal keep their order, so a sort by another column
// first decides between them.
bool less(const Question& a, const Question& b, int column) {
    if (isText(column))
        return textOf(a, column).localeAwareCompare(textOf(b, column)) < 0;
    return *figure(a, column) < *figure(b, column);
}

QString display(const Question& q, int column) {
    switch (column) {
    case StatsModel::Number:
        return QString::number(q.TestID);
    case StatsModel::Text:
        return ansiToWide(q.MyTestText);
    case StatsModel::Versions:
        return q.versions;
    case StatsModel::Answers:
        return QString::number(q.attempts);
    case StatsModel::AlphaIfDeleted:
        return decimals(q.alphaIfDeleted, 3);
    case StatsModel::CommonWrong:
        return commonWrongText(q);
    case StatsModel::Verdict:
        return LessonStats::verdictText(q.verdict);
    default:
        return decimals(figure(q, column), 1);
    }
}

// Headers of more than one word in two lines, the longest line the
// shortest it can be: the figures' columns are narrow.
QString inTwoLines(const QString& header) {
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

const QString kInterval =
    QStringLiteral("С уверенностью 95 % настоящее значение лежит между «от» и «до»: столько "
                   "показал бы вопрос на многих таких же классах. Чем меньше ответов, тем "
                   "шире пределы.");

QString headerToolTip(int column) {
    switch (column) {
    case StatsModel::Number:
        return QStringLiteral("Номер вопроса в уроке");
    case StatsModel::Text:
        return QStringLiteral("Вопрос, изменённый в новой версии урока, — это другая строка");
    case StatsModel::Versions:
        return QStringLiteral("Версии урока, в результатах которых задан этот вопрос");
    case StatsModel::Answers:
        return QStringLiteral("Сколько раз на вопрос ответили; заданный в результате дважды "
                              "считается дважды");
    case StatsModel::Facility:
        return QStringLiteral("Доля ответов на вопрос, данных верно");
    case StatsModel::FacilityLow:
    case StatsModel::FacilityHigh:
        return QStringLiteral("Пределы решаемости. ") + kInterval;
    case StatsModel::Discrimination:
        return QStringLiteral(
            "Насколько вопрос отделяет сильных учеников от слабых, от −100 до 100: связь "
            "верного ответа с баллами за остальные вопросы. Около нуля или ниже — вопрос "
            "стоит проверить");
    case StatsModel::DiscriminationLow:
    case StatsModel::DiscriminationHigh:
        return QStringLiteral("Пределы дискриминации. ") + kInterval;
    case StatsModel::Efficiency:
        return QStringLiteral(
            "Дискриминация в процентах от наибольшей, какая возможна при такой решаемости: "
            "очень лёгкий или очень трудный вопрос не может сильно различать учеников, и "
            "эффективность говорит, хорош ли он для своей трудности");
    case StatsModel::AlphaIfDeleted:
        return QStringLiteral("Надёжность теста (α) без этого вопроса. Если она выше, чем у "
                              "всего теста, вопрос проверяет не то же, что остальные");
    case StatsModel::CommonWrong:
        return QStringLiteral("Неверный ответ, данный чаще других, и сколько раз");
    case StatsModel::Verdict:
        return QStringLiteral("Что делать с вопросом; цвета объяснены рядом с диаграммой");
    default:
        return {};
    }
}

} // namespace

bool StatsModel::versionsDiffer() const {
    return std::ranges::adjacent_find(questions_, std::not_equal_to<>(), &Question::versions) !=
           questions_.end();
}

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
    const Question& q = questions_[size_t(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return display(q, column);
    case Qt::TextAlignmentRole:
        return int(column == Text || column == CommonWrong ? Qt::AlignLeft | Qt::AlignVCenter
                                                           : Qt::AlignCenter);
    case Qt::BackgroundRole:
        return VerdictLook::tint(q.verdict, QGuiApplication::palette().color(QPalette::Base));
    case Qt::ToolTipRole:
        if (column == Verdict)
            return LessonStats::verdictText(q.verdict) + QStringLiteral(": ") +
                   VerdictLook::meaning(q.verdict);
        if (column == Text)
            return display(q, column) + QStringLiteral("\nВерсия: ") + q.versions;
        return column == CommonWrong || column == Versions ? QVariant(display(q, column))
                                                           : QVariant();
    default:
        return {};
    }
}

QVariant StatsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::ToolTipRole)
        return headerToolTip(section);
    if (role != Qt::DisplayRole)
        return {};
    // A bound stands beside its figure: "от" and "до" say enough there.
    const QString header = statsQuestionHeaders().value(section);
    const bool bound = section == FacilityLow || section == FacilityHigh ||
                       section == DiscriminationLow || section == DiscriminationHigh;
    return bound ? header.section(u' ', -1) : inTwoLines(header);
}

void StatsModel::sort(int column, Qt::SortOrder order) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The rows in their new order, by their old numbers.
    std::vector<int> rows(questions_.size());
    std::iota(rows.begin(), rows.end(), 0);
    const auto question = [this](int row) -> const Question& { return questions_[size_t(row)]; };
    // A question without the figure goes last either way.
    const auto sorted = std::stable_partition(
        rows.begin(), rows.end(), [&](int row) { return hasKey(question(row), column); });
    std::stable_sort(rows.begin(), sorted, [&](int a, int b) {
        return order == Qt::AscendingOrder ? less(question(a), question(b), column)
                                           : less(question(b), question(a), column);
    });
    std::vector<Question> reordered;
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
