#include "viewer/ui/StatsModel.h"

#include "viewer/ui/VerdictLook.h"

#include <QGuiApplication>
#include <QPalette>

#include <functional>

namespace {

using Question = LessonStats::Question;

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

} // namespace

StatsModel::StatsModel(QObject* parent)
    : FigureModel(StatsQuestions::columns(), parent) {}

bool StatsModel::versionsDiffer() const {
    return std::ranges::adjacent_find(questions(), std::not_equal_to<>(), &Question::versions) !=
           questions().end();
}

QVariant StatsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const Question& q = questions()[size_t(index.row())];
    switch (role) {
    case Qt::BackgroundRole:
        return VerdictLook::tint(q.verdict, QGuiApplication::palette().color(QPalette::Base));
    case Qt::ToolTipRole:
        if (index.column() == Verdict)
            return LessonStats::verdictText(q.verdict) + QStringLiteral(": ") +
                   VerdictLook::meaning(q.verdict);
        if (index.column() == Text)
            return ansiToWide(q.MyTestText) + QStringLiteral("\nВерсия: ") + q.versions;
        return FigureModel::data(index, role);
    default:
        return FigureModel::data(index, role);
    }
}

// A bound stands beside its figure: its brief "от" or "до" says enough.
QString StatsModel::headerText(const FigureColumn<Question>& column) const {
    return column.brief.isEmpty() ? inTwoLines(column.header) : column.brief;
}
