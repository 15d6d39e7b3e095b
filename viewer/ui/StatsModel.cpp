/*
 * Adds a background tint by verdict and tool-tips for two columns to the table of question
 * figures; everything else is answered by FigureModel.
 */
#include "viewer/ui/StatsModel.h"

#include "viewer/ui/VerdictLook.h"

#include <QGuiApplication>
#include <QPalette>

#include <functional>

namespace {

using Question = LessonStats::Question;

} // namespace

StatsModel::StatsModel(QObject* parent)
    : FigureModel(StatsQuestions::columns(), parent) {}

// If no two neighbours differ, all versions are equal, so one pass is enough. No questions, or a
// single one, give false.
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
        // The palette is read at each call, so the tint follows a change of theme.
        return VerdictLook::tint(q.verdict, QGuiApplication::palette().color(QPalette::Base));
    case Qt::ToolTipRole:
        if (index.column() == Verdict)
            return q.verdictWhy;
        if (index.column() == Text)
            return ansiToWide(q.MyTestText) + QStringLiteral("\nВерсия: ") + q.versions;
        return FigureModel::data(index, role);
    default:
        return FigureModel::data(index, role);
    }
}

QString StatsModel::headerText(const FigureColumn<Question>& column) const {
    return briefOrInTwoLines(column);
}
