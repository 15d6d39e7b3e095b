#pragma once

#include "catalogue/LessonStats.h"

#include <QAbstractTableModel>

// The answers given to one question of a lesson's statistics, most given
// first: how many gave each, whether it was right, and who gave it, so
// that the teacher sees who needs help on what.
class ResponsesModel : public QAbstractTableModel {
public:
    enum Column { Answer, Count, Share, Right, MeanRest, Pupils, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    // None: no question chosen.
    void show(std::vector<LessonStats::Response> responses);
    const std::vector<LessonStats::Response>& responses() const { return responses_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<LessonStats::Response> responses_;
};
