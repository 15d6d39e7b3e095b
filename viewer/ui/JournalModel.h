#pragma once

#include "catalogue/Journal.h"
#include "reports/JournalColumns.h"
#include "service/ShownCatalogue.h"

#include <QAbstractTableModel>

#include <functional>
#include <optional>

class ResultPercents;

// The class journal as a table: a row per student, then rows of the
// lessons' means and school's figures and, with a class list, how many of
// its pupils did not take each lesson; a column per lesson, then "Средний
// балл" and "Результатов". A cell holds the student's marks of the lesson
// that the attempts chosen show, oldest first, tinted by the last of them,
// or a grey "нет" for a pupil of the list who has none. It is the journal
// of the results the list shows, and resets itself whenever they change.
class JournalModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The class list remembered for a class ("8В"), none when there is
    // none; IoError when it cannot be read.
    using ClassListOf = std::function<std::optional<ClassList>(const QString& className)>;

    explicit JournalModel(ShownCatalogue& shown, QObject* parent = nullptr);

    // While on show the journal follows every change of the list; off show
    // it is let go at the next change and built when next asked for, as a
    // school's catalogue is large.
    void setFollowing(bool on);
    // The journal of the list as it is now, built when it is not; empty
    // while the best attempts wait for their percents.
    const Journal& journal();
    // The file of the latest result in a cell of marks; empty elsewhere.
    QString latestFile(const QModelIndex& index) const;

    // How the journal is made: each change builds it anew.
    Attempts attempts() const { return options_.attempts; }
    void setAttempts(Attempts attempts);
    ClassList::Order order() const { return options_.order; }
    void setOrder(ClassList::Order order);
    // Asked whenever a journal of one class is built.
    void setClassLists(ClassListOf lists) { classLists_ = std::move(lists); }
    // After the class lists changed.
    void rebuild();
    // The results changed in place: their percents are read again when the
    // best attempts need them.
    void forgetPercents(const QStringList& files);

    // The class that every result on show is of ("8В"); empty when they
    // are of several or none.
    const QString& shownClass() const { return shownClass_; }
    // Why the remembered class list of the class is not joined; empty when
    // it is or there is none.
    const QString& classListProblem() const { return classListProblem_; }
    // What the joined class list has to say of itself: names it gives twice.
    const QString& classListNote() const { return classListNote_; }
    // The best attempts wait for the percents of the results of lessons
    // taken more than once, read beside the window.
    bool waiting() const { return waiting_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    void percentsProgress(int done, int total);

private:
    int lessonCount() const { return int(journal_.lessons().size()); }
    int studentCount() const { return int(journal_.students().size()); }
    // The rows of figures under the students.
    const FigureColumns<JournalLesson>& bottomRows() const { return journalBottomRows(journal_); }
    int bottomCount() const { return int(bottomRows().size()); }
    const FigureColumn<JournalLesson>* bottomOf(int row) const;
    QVariant cellText(int row, int column) const;
    // A cell's attempts that the choice of attempts leaves out, with their
    // dates: "Другие попытки: 3 (12.12.2026), 5 (14.12.2026)".
    QVariant otherAttemptsText(int row, int column) const;
    QVariant lessonHeader(int lesson, int role) const;
    QVariant rowHeader(int row, int role) const;
    Journal make();
    void build();

    ShownCatalogue& shown_;
    ResultPercents* percents_;
    Journal::Options options_;
    ClassListOf classLists_;
    Journal journal_;
    QString shownClass_;
    QString classListProblem_;
    QString classListNote_;
    bool following_ = false;
    bool built_ = false;
    bool waiting_ = false;
};
