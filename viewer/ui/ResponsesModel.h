#pragma once

#include "catalogue/LessonStats.h"
#include "reports/StatsColumns.h"
#include "viewer/ui/FigureModel.h"

// The answers given to one question of a lesson's statistics, most given
// first, in the answers sheet's columns (StatsResponses): how many gave
// each, whether it was right, how strong its pupils were, and who gave it,
// so that the teacher sees who needs help on what.
class ResponsesModel : public FigureModel<LessonStats::Response> {
public:
    using Column = StatsResponses::Column;
    using enum StatsResponses::Column;

    explicit ResponsesModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;

protected:
    QString headerText(const FigureColumn<LessonStats::Response>& column) const override;
};
