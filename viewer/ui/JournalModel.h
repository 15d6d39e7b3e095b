#pragma once

#include "catalogue/Journal.h"
#include "service/ShownCatalogue.h"

#include <QAbstractTableModel>

// The class journal as a table: a row per student and a last row of the
// lessons' means; a column per lesson, then "Средний балл" and
// "Результатов". A cell holds the student's marks of the lesson, oldest
// first, tinted by the last of them. It is the journal of the results the
// list shows, and resets itself whenever they change.
class JournalModel : public QAbstractTableModel {
public:
    explicit JournalModel(ShownCatalogue& shown, QObject* parent = nullptr);

    // While on show the journal follows every change of the list; off show
    // it is let go at the next change and built when next asked for, as a
    // school's catalogue is large.
    void setFollowing(bool on);
    // The journal of the list as it is now, built when it is not.
    const Journal& journal();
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
    void build();

    ShownCatalogue& shown_;
    Journal journal_;
    bool following_ = false;
    bool built_ = false;
};
