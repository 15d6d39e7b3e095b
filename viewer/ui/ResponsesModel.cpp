#include "viewer/ui/ResponsesModel.h"

#include "reports/StatsColumns.h"

namespace {

using Response = LessonStats::Response;

QString rightText(const Response& r) {
    if (r.rightCount == r.count)
        return QStringLiteral("верно");
    if (r.rightCount == 0)
        return QStringLiteral("неверно");
    // The same answer judged both ways: a question asked in two versions.
    return QStringLiteral("верно в %1 из %2").arg(r.rightCount).arg(r.count);
}

// Each pupil once, in the order of their first answer, with how many times
// when more than once: a pupil counted with several results.
QStringList pupilNames(const Response& r) {
    QStringList names;
    QList<int> times;
    for (const AnsiString& pupil : r.pupils) {
        const QString name = ansiToWide(pupil);
        const qsizetype at = names.indexOf(name);
        if (at >= 0) {
            ++times[at];
        } else {
            names.append(name);
            times.append(1);
        }
    }
    for (qsizetype i = 0; i < names.size(); ++i)
        if (times[i] > 1)
            names[i] += QStringLiteral(" ×%1").arg(times[i]);
    return names;
}

QString display(const Response& r, int column) {
    switch (column) {
    case ResponsesModel::Answer:
        return answerText(r.answer);
    case ResponsesModel::Count:
        return QString::number(r.count);
    case ResponsesModel::Share:
        return QString::number(r.share, 'f', 1);
    case ResponsesModel::Right:
        return rightText(r);
    case ResponsesModel::MeanRest:
        return QString::number(r.meanRest, 'f', 2);
    case ResponsesModel::Pupils:
        return pupilNames(r).join(QStringLiteral(", "));
    default:
        return {};
    }
}

QString header(int column) {
    switch (column) {
    case ResponsesModel::Answer:
        return QStringLiteral("Ответ");
    case ResponsesModel::Count:
        return QStringLiteral("Ответов");
    case ResponsesModel::Share:
        return QStringLiteral("Доля, %");
    case ResponsesModel::Right:
        return QStringLiteral("Верно?");
    case ResponsesModel::MeanRest:
        return QStringLiteral("Средний балл\nза остальные вопросы");
    case ResponsesModel::Pupils:
        return QStringLiteral("Ученики");
    default:
        return {};
    }
}

QString headerToolTip(int column) {
    switch (column) {
    case ResponsesModel::Share:
        return QStringLiteral("Доля всех ответов на вопрос");
    case ResponsesModel::MeanRest:
        return QStringLiteral(
            "Сколько в среднем баллов за остальные вопросы у тех, кто так ответил. Если у "
            "неверного ответа он выше, чем у верного, этот ответ дают сильные ученики: "
            "проверьте ключ");
    case ResponsesModel::Pupils:
        return QStringLiteral("Кто так ответил; ×2 — ответил так в двух результатах");
    default:
        return {};
    }
}

} // namespace

void ResponsesModel::show(std::vector<LessonStats::Response> responses) {
    beginResetModel();
    responses_ = std::move(responses);
    endResetModel();
}

int ResponsesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(responses_.size());
}

int ResponsesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ResponsesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const Response& r = responses_[size_t(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return display(r, column);
    case Qt::TextAlignmentRole:
        return int(column == Answer || column == Pupils ? Qt::AlignLeft | Qt::AlignVCenter
                                                        : Qt::AlignCenter);
    case Qt::ToolTipRole:
        if (column == Pupils)
            return pupilNames(r).join(u'\n');
        return column == Answer ? display(r, column) : QVariant();
    default:
        return {};
    }
}

QVariant ResponsesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::ToolTipRole)
        return headerToolTip(section);
    return role == Qt::DisplayRole ? QVariant(header(section)) : QVariant();
}
