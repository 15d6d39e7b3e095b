#pragma once

#include "catalogue/TWorkFilesList.h"

#include <QHash>
#include <QList>

#include <optional>
#include <vector>

// The class journal over the results a view shows: students against
// lessons, with the marks of each student's results of each lesson. It is
// built from the catalogue alone; no result file is opened.
//
// Students are told apart by class, letter and name, and come in the
// alphabetical order of the choice lists; lessons by subject, section and
// lesson, in the order of their first result (ties by the three texts).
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
        std::optional<double> mean; // of all the student's marks, to the hundredth
        int count = 0;              // the student's results
    };

    // Over the records of catalogue at the given indexes.
    static Journal of(const TWorkFilesList& catalogue, const std::vector<int>& records);

    const std::vector<Lesson>& lessons() const { return lessons_; }
    const std::vector<Student>& students() const { return students_; }
    // The catalogue indexes of the student's results of the lesson, oldest
    // first (ties by file); none when the student has none.
    QList<int> results(int student, int lesson) const;
    // Their marks, in the same order.
    QList<int> marks(int student, int lesson) const;
    // The mean mark of the lesson's results, to the hundredth; none without
    // results.
    std::optional<double> lessonMean(int lesson) const { return lessonMeans_[size_t(lesson)]; }
    // More than one class among the students: the journal names each
    // student's class.
    bool manyClasses() const { return manyClasses_; }
    // The student's name, with the class ("9А") when the journal has many.
    QString studentName(int student) const;
    // The date of the lesson's earliest result, as its column shows it.
    QString lessonDate(int lesson) const;
    // The lesson's name, with its subject (and section) where another lesson
    // of the journal has the same name, so that no two headers read alike.
    QString lessonTitle(int lesson) const;

private:
    static qint64 cellKey(int student, int lesson) { return (qint64(student) << 32) | lesson; }

    const TWorkFilesList* catalogue_ = nullptr;
    std::vector<Lesson> lessons_;
    std::vector<Student> students_;
    std::vector<std::optional<double>> lessonMeans_;
    QHash<qint64, QList<int>> cells_;
    bool manyClasses_ = false;
};
