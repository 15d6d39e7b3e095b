#pragma once

#include "catalogue/AttemptChoice.h"
#include "catalogue/ClassList.h"
#include "catalogue/SchoolFigures.h"
#include "catalogue/TWorkFilesList.h"

#include <QHash>
#include <QList>

#include <functional>
#include <optional>
#include <vector>

// The class journal over the results a view shows: students against
// lessons, with the marks of each student's results of each lesson. It is
// built from the catalogue alone; no result file is opened. Every figure
// of it, a student's or a lesson's, is over the results its cells show
// (Options::attempts), so that the figures of a page agree.
//
// Students are told apart by class, letter and name, and come in the
// alphabetical order of the choice lists; lessons by subject, section and
// lesson however spelled (see LessonKey), named as their first record
// spells them, in the order of their first result (ties by the three
// texts).
//
// Joined to a class list, the journal is of the list's class: every pupil
// of the list has a row, in the list's order or by name, results of other
// classes are left out, and the class's pupils who are not in the list
// follow the others, by name.
class Journal {
public:
    struct Lesson {
        AnsiString MySubject;
        AnsiString MyTheme;
        AnsiString MySubTheme;
        double first = 0; // the date-time of its earliest result
    };
    struct Student {
        AnsiString MyClass;
        AnsiString MyClassLitera;
        AnsiString FIO;
        std::optional<double> mean; // of the marks the cells show, to the hundredth
        int count = 0;              // the results the cells show
        bool unlisted = false;      // of the class, with results, but not in the list joined
    };
    // How the journal is made beyond its records.
    struct Options {
        // Which of a student's results of a lesson its cell shows, and so
        // which the figures are over: every one, or one per student.
        Attempts attempts = Attempts::All;
        // The percent of the points of the catalogue's record at an index,
        // none without points. The catalogue holds no percents: the best
        // attempts ask it, and only of a student's results of a lesson
        // taken more than once.
        std::function<std::optional<double>(int)> percentOf;
        std::optional<ClassList> classList;
        ClassList::Order order = ClassList::Order::File;
    };

    // Over the records of catalogue at the given indexes.
    static Journal of(const TWorkFilesList& catalogue, const std::vector<int>& records,
                      const Options& options);
    static Journal of(const TWorkFilesList& catalogue, const std::vector<int>& records) {
        return of(catalogue, records, Options());
    }

    const std::vector<Lesson>& lessons() const { return lessons_; }
    const std::vector<Student>& students() const { return students_; }
    Attempts attempts() const { return attempts_; }
    const std::optional<ClassList>& classList() const { return classList_; }
    // The catalogue indexes of the student's results of the lesson that its
    // cell shows, oldest first (ties by file); none when the student has none.
    QList<int> results(int student, int lesson) const;
    // The student's other results of the lesson, which the attempts chosen
    // leave out of the cell, oldest first; none when all attempts show.
    QList<int> otherResults(int student, int lesson) const;
    // Their marks, in the same order.
    QList<int> marks(int student, int lesson) const;
    // A pupil of the class list who has no result of the lesson: the cell
    // says so (noResultText), where other cells without results stay empty.
    bool noResult(int student, int lesson) const;
    // How many pupils of the class list have no result of the lesson.
    int notTaken(int lesson) const { return notTaken_[size_t(lesson)]; }
    // The mean mark of the results the lesson's cells show, to the
    // hundredth; none without results.
    std::optional<double> lessonMean(int lesson) const {
        return lessonFigures_[size_t(lesson)].meanMark;
    }
    // The school's figures of the lesson over the same results as its mean;
    // no mean percent, as the catalogue holds no percents.
    const SchoolFigures& lessonFigures(int lesson) const { return lessonFigures_[size_t(lesson)]; }
    // More than one class among the students: the journal names each
    // student's class.
    bool manyClasses() const { return manyClasses_; }
    // The student's name, with the class ("9А") when the journal has many,
    // and notListedText after it for a pupil who is not in the class list.
    QString studentName(int student) const;
    // The date of the lesson's earliest result, as its column shows it.
    QString lessonDate(int lesson) const;
    // The lesson's name, with its subject (and section) where another lesson
    // of the journal has the same name, so that no two headers read alike.
    QString lessonTitle(int lesson) const;

    // The texts every view of the journal shows: "нет" in a cell of a
    // lesson not taken, " (нет в списке)" after a name, "Не сдавали"
    // before the counts of notTaken.
    static QString noResultText();
    static QString notListedText();
    static QString notTakenLabel();

private:
    static qint64 cellKey(int student, int lesson) { return (qint64(student) << 32) | lesson; }
    void fillCells(const std::vector<int>& records, const std::vector<std::pair<int, int>>& places,
                   const Options& options);

    const TWorkFilesList* catalogue_ = nullptr;
    Attempts attempts_ = Attempts::All;
    std::optional<ClassList> classList_;
    std::vector<Lesson> lessons_;
    std::vector<Student> students_;
    std::vector<SchoolFigures> lessonFigures_;
    std::vector<int> notTaken_;
    QHash<qint64, QList<int>> cells_;
    QHash<qint64, QList<int>> others_;
    bool manyClasses_ = false;
};
