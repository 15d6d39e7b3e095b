#pragma once

#include "catalogue/AttemptChoice.h"
#include "catalogue/ClassFolder.h"
#include "catalogue/SchoolFigures.h"
#include "catalogue/TWorkFilesList.h"

#include <functional>
#include <optional>
#include <vector>

// What a school hands in at the end of a term: per class and subject,
// per parallel and subject, per subject and over everything, how many
// lessons and pupils the counted results are of, and the school figures
// over them. Built from the catalogue alone; a file is read only for the
// percents the best attempt needs.
//
// A lesson is subject, section and title however spelled (LessonKey); a
// pupil is class number, letter and name exactly; the counted results are
// each pupil's of each lesson by the choice of attempts.
class TermFigures {
public:
    struct Row {
        AnsiString MyClass;       // empty in the school's rows and the total
        AnsiString MyClassLitera; // empty but in the classes' rows
        AnsiString MySubject;     // empty in the total; as its first result spells it
        int lessons = 0;          // distinct lessons among the counted results
        int wrote = 0;            // distinct pupils among them
        SchoolFigures figures;    // their number, mean mark and the school figures
        // With class files: pupils listed, and over each lesson the listed
        // pupils without a counted result of it, summed. None when a class
        // in the row has no file.
        std::optional<int> listed;
        std::optional<int> missed;
    };
    struct Options {
        Attempts attempts = Attempts::Last;
        // A record's percent of the points, asked only for best attempts.
        std::function<std::optional<double>(int)> percentOf;
        const ClassFolder* classes = nullptr; // none: listed and missed are none
    };

    Attempts counting = Attempts::Last;
    // By class number as a number, then letter, then subject in code units.
    std::vector<Row> rows;
    std::vector<Row> parallels; // by class number, then subject
    std::vector<Row> school;    // by subject
    Row total;

    // The figures of the records at the given catalogue indexes.
    static TermFigures of(const TWorkFilesList& catalogue, const std::vector<int>& records,
                          const Options& options);
};
