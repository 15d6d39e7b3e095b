#pragma once

#include "catalogue/LessonStats.h"
#include "catalogue/SchoolFigures.h"
#include "catalogue/TWorkFilesList.h"
#include "catalogue/WholeResults.h"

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
        // Who of the class's list did not sit it; for the classes together,
        // what is told of every class, a class once however its results
        // spell it.
        Absentees absentees;
    };
    // A class's files of the lesson, oldest first, ties by path.
    struct ClassFiles {
        AnsiString MyClass;
        AnsiString MyClassLitera;
        QStringList files;
    };
    // A class's results of the lesson, in the same order.
    struct ClassResults {
        AnsiString MyClass;
        AnsiString MyClassLitera;
        std::vector<WholeResult> results;
    };

    Attempts counting = Attempts::Last;
    std::vector<Group> classes; // by class number as a number, then letter
    Group all;                  // its questions are every one asked in any class
    QStringList unreadable;
    // Whose each counted result is, class by class: what the class lists
    // are told against.
    std::vector<Absentees::Pupil> sat;
    bool stopped = false; // by the progress function: incomplete

    // The files of the records at the given catalogue indexes that are of
    // the lesson of record `of`, class by class, in the classes' order.
    static std::vector<ClassFiles> classFiles(const TWorkFilesList& catalogue,
                                              const std::vector<int>& records, int of);
    // The figures of each class's results that the choice of attempts takes,
    // the classes in the order given; a class without results is left out.
    // No file is opened.
    static ClassComparison ofResults(const std::vector<ClassResults>& classes,
                                     Attempts counting = Attempts::Last);
    // The figures of the classes' files read whole (see readWholeResults),
    // with those left out and the stop told; progress is told over all the
    // files.
    static ClassComparison of(const std::vector<ClassFiles>& classes,
                              Attempts counting = Attempts::Last,
                              const WholeResults::Progress& progress = {});

    // What the class lists tell (Absentees::of(lists, sat)), each class
    // given its part and the classes together the whole.
    void tellAbsent(const Absentees& absentees);

    // The class's facility of a question, none when the class was not
    // asked it.
    static std::optional<double> facilityOf(const Group& group, const Question& question);
    // "8В"; "Все" for the classes together, "без класса" for results that
    // name none.
    static QString groupName(const Group& group);
};
