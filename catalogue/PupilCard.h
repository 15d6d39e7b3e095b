#pragma once

#include "catalogue/TWorkFilesList.h"
#include "catalogue/WholeResults.h"

#include <QStringList>

#include <optional>
#include <vector>

// One pupil's results over the year, each read whole for its percent of the
// points, with the mean mark, the mean percent and how the percents move, in
// all and per subject: the card a teacher shows the parents.
class PupilCard {
public:
    // Whose card it is: class number, letter and name exactly as the results
    // write them, so that a namesake of another class stays out.
    struct Pupil {
        AnsiString MyClass;
        AnsiString MyClassLitera;
        AnsiString FIO;

        static Pupil of(const TWorkFilesRec& r) { return {r.MyClass, r.MyClassLitera, r.FIO}; }
        bool owns(const TWorkFilesRec& r) const {
            return r.FIO == FIO && r.MyClass == MyClass && r.MyClassLitera == MyClassLitera;
        }
    };

    struct Result {
        std::optional<double> MyDateTime; // none when the file's date does not read
        AnsiString MySubject;
        AnsiString MyTheme;
        AnsiString MySubTheme;
        qint32 ResScore = 0;
        std::optional<double> percent; // one decimal; none without points
        QString file;
        // An earlier result on the card is of the same lesson (LessonKey).
        bool retake = false;
    };

    // A result as a subject's figures count it: its lesson as written, its
    // mark and its percent unrounded, as the card's own figures take it.
    struct Counted {
        AnsiString MySubject;
        AnsiString MyTheme;
        AnsiString MySubTheme;
        qint32 ResScore = 0;
        std::optional<double> percent; // none without points
    };

    // The figures of one subject's results.
    struct Subject {
        AnsiString MySubject; // as its first result spells it
        int results = 0;
        std::optional<double> meanMark;    // two decimals
        std::optional<double> meanPercent; // one decimal, over the results with a percent
        // Of the last attempt of each lesson, oldest first: a retake stands
        // for the lesson, not beside its first try.
        std::optional<double> trend;
        std::vector<int> places; // of its results among those given
    };

    std::vector<Result> results;       // in the order given
    std::optional<double> meanMark;    // two decimals
    std::optional<double> meanPercent; // one decimal, over the results with a percent
    std::optional<double> trend;       // see trendOf
    std::vector<Subject> subjects;     // see subjectsOf
    QStringList unreadable;            // files left out, as given
    bool stopped = false;              // by the progress function: incomplete

    // The files of the pupil's records among those at the given catalogue
    // indexes (the filters' choice), oldest first, ties by path: the order in
    // which their results make the card. No file is opened.
    static QStringList pupilFiles(const TWorkFilesList& catalogue, const std::vector<int>& records,
                                  const Pupil& pupil);
    // The card of the results, in the order given; no file is opened.
    static PupilCard ofResults(const std::vector<WholeResult>& results);
    // The card of the files read whole (see readWholeResults), with those
    // left out and the stop told.
    static PupilCard of(const QStringList& files, const WholeResults::Progress& progress = {});

    // The figures of each subject the results hold, subjects told apart as
    // lessons are (folded, see LessonKey), ordered by their folded names in
    // code units, so that a subject keeps its place from card to card. The
    // results come in the card's order, oldest first.
    static std::vector<Subject> subjectsOf(const std::vector<Counted>& results);

    // The least-squares slope of the percents against their places 1, 2, …,
    // in points per result, two decimals; none below three percents, too few
    // to tell a direction from chance.
    static std::optional<double> trendOf(const std::vector<double>& percents);
};
