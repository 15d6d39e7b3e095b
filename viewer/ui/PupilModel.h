#pragma once

#include "catalogue/PupilCard.h"
#include "reports/PupilColumns.h"
#include "viewer/ui/FigureModel.h"

// A pupil's results on the card, oldest first, in the sheet's columns
// (PupilResults): when, which lesson and whether a retake of it, the mark
// and the percent of the points, and the file.
class PupilModel : public FigureModel<PupilCard::Result> {
public:
    using Column = PupilResults::Column;
    using enum PupilResults::Column;

    explicit PupilModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
};
