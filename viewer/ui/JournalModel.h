#pragma once

#include "catalogue/Journal.h"

#include <QAbstractTableModel>

// The class journal as a table: a row per student and a last row of the
// lessons' means; a column per lesson, then "Средний балл" and
// "Результатов". A cell holds the student's marks of the lesson, oldest
// first, tinted by the last of them.
class JournalModel : public QAbstractTableModel {
public:
    explicit JournalModel(const TWorkFilesList& catalogue, QObject* parent = nullptr);

    void show(Journal journal);
    const Journal& journal() const { return journal_; }
    // The file of the latest result in a cell of marks; empty elsewhere.
    QString latestFile(const QModelIndex& index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    int lessonCount() const { return int(journal_.lessons().size()); }
    int studentCount() const { return int(journal_.students().size()); }
    QVariant cellText(int row, int column) const;
    QVariant lessonHeader(int lesson, int role) const;
    QVariant studentHeader(int row) const;

    const TWorkFilesList& catalogue_;
    Journal journal_;
};
