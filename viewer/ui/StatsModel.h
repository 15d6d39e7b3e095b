#pragma once

#include "catalogue/LessonStats.h"

#include <QAbstractTableModel>

// The questions of a lesson's statistics as a table, under the headers the
// sheet has (statsQuestionHeaders()), each row tinted by its verdict;
// sortable by any column, numbers as numbers and a figure that is none last
// either way; hardest first unless sorted otherwise.
class StatsModel : public QAbstractTableModel {
public:
    enum Column {
        Number,
        Text,
        Versions,
        Answers,
        Facility,
        FacilityLow,
        FacilityHigh,
        Discrimination,
        DiscriminationLow,
        DiscriminationHigh,
        Efficiency,
        AlphaIfDeleted,
        CommonWrong,
        Verdict,
        ColumnCount
    };

    using QAbstractTableModel::QAbstractTableModel;

    void show(std::vector<LessonStats::Question> questions);
    // In the order on show.
    const std::vector<LessonStats::Question>& questions() const { return questions_; }
    // Some questions were asked in other versions of the lesson than others:
    // the versions' column tells something (a question's tool-tip always
    // names them).
    bool versionsDiffer() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    std::vector<LessonStats::Question> questions_;
};
