#pragma once

#include "catalogue/LessonStats.h"

#include <QAbstractTableModel>

// The questions of a lesson's statistics as a table ("№", "Вопрос",
// "Ответов", "Решаемость, %", "Дискриминация", "Частый неверный ответ"),
// sortable by any column; hardest first unless sorted otherwise.
class StatsModel : public QAbstractTableModel {
public:
    enum Column { Number, Text, Answers, Facility, Discrimination, CommonWrong, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void show(std::vector<LessonStats::Question> questions);
    // In the order on show.
    const std::vector<LessonStats::Question>& questions() const { return questions_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    std::vector<LessonStats::Question> questions_;
};
