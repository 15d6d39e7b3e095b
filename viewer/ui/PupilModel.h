#pragma once

#include "catalogue/PupilCard.h"

#include <QAbstractTableModel>

// A pupil's results on the card, oldest first: when, which lesson, the
// mark and the percent of the points, and the file.
class PupilModel : public QAbstractTableModel {
public:
    enum Column { Date, Subject, Theme, Lesson, Mark, Percent, File, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    // None: no card.
    void show(std::vector<PupilCard::Result> results);
    const std::vector<PupilCard::Result>& results() const { return results_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<PupilCard::Result> results_;
};
