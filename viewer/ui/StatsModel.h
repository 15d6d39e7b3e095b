#pragma once

#include "catalogue/LessonStats.h"
#include "reports/StatsColumns.h"
#include "viewer/ui/FigureModel.h"

// The questions of a lesson's statistics as a table of the sheet's
// columns (StatsQuestions), each row tinted by its verdict; sortable by any
// column; hardest first unless sorted otherwise.
class StatsModel : public FigureModel<LessonStats::Question> {
public:
    using Column = StatsQuestions::Column;
    using enum StatsQuestions::Column;

    explicit StatsModel(QObject* parent = nullptr);

    // In the order on show.
    const std::vector<LessonStats::Question>& questions() const { return rows(); }
    // Some questions were asked in other versions of the lesson than others:
    // the versions' column tells something (a question's tool-tip always
    // names them).
    bool versionsDiffer() const;

    QVariant data(const QModelIndex& index, int role) const override;

protected:
    QString headerText(const FigureColumn<LessonStats::Question>& column) const override;
};
