#pragma once

#include "catalogue/LessonStats.h"
#include "catalogue/SchoolFigures.h"
#include "catalogue/TWorkFilesList.h"

#include <QStringList>

#include <map>
#include <optional>
#include <vector>

// One lesson's results class by class, as a school compares its parallel
// classes: each class's figures, its marks and how many of it got each
// question right, and the same over the classes together.
class ClassComparison {
public:
    // A question (its number together with its text) and the percent of
    // its rows answered right, one decimal.
    struct Question {
        qint32 TestID = 0;
        AnsiString MyTestText;
        int rows = 0;
        int right = 0;
        double facility = 0;
    };
    struct Group {
        AnsiString MyClass;
        AnsiString MyClassLitera;
        bool all = false; // the classes together
        SchoolFigures figures;
        std::map<int, int> marks;        // how many counted results have each mark
        std::vector<Question> questions; // asked in the group, by number, then text
    };
    // A class's files of the lesson, oldest first, ties by path.
    struct ClassFiles {
        AnsiString MyClass;
        AnsiString MyClassLitera;
        QStringList files;
    };

    Attempts counting = Attempts::Last;
    std::vector<Group> classes; // by class number as a number, then letter
    Group all;                  // its questions are every one asked in any class
    QStringList unreadable;
    bool stopped = false; // by the progress function: incomplete

    // The files of the records at the given catalogue indexes that are of
    // the lesson of record `of`, class by class, in the classes' order.
    static std::vector<ClassFiles> classFiles(const TWorkFilesList& catalogue,
                                              const std::vector<int>& records, int of);
    // Reads each class's files whole and counts those the choice of
    // attempts takes; progress is told over all the files. Touches nothing
    // but them, so it may run on a worker.
    static ClassComparison of(const std::vector<ClassFiles>& classes,
                              Attempts counting = Attempts::Last,
                              const LessonStats::Progress& progress = {});

    // The class's facility of a question, none when the class was not
    // asked it.
    static std::optional<double> facilityOf(const Group& group, const Question& question);
    // "8В"; "Все" for the classes together, "без класса" for results that
    // name none.
    static QString groupName(const Group& group);
};
