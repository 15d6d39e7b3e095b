#include "viewer/ui/ResponsesModel.h"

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

} // namespace

ResponsesModel::ResponsesModel(QObject* parent)
    : FigureModel(StatsResponses::columns(), parent) {}

// The window reads two columns its own way: a word instead of the count of
// right rows, and each pupil once.
QVariant ResponsesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const Response& r = rows()[size_t(index.row())];
    if (role == Qt::DisplayRole && index.column() == Right)
        return rightText(r);
    if (index.column() == Pupils && (role == Qt::DisplayRole || role == Qt::ToolTipRole))
        return pupilNames(r).join(role == Qt::DisplayRole ? QStringLiteral(", ")
                                                          : QStringLiteral("\n"));
    return FigureModel::data(index, role);
}

QString ResponsesModel::headerText(const FigureColumn<Response>& column) const {
    return briefOrInTwoLines(column);
}
