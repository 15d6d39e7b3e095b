#pragma once

#include "catalogue/LessonTypes.h"
#include "catalogue/TWorkFilesListKind.h"
#include "reports/ReportScope.h"

#include <QStringList>

#include <vector>

class Arguments;

// The results folder and the viewer's filters, as scan, journal and stats
// take them. Unlike the viewer's lists, whose values are picked from the
// results, a filter here is typed: texts match folded (see FoldedText).
namespace ScanFilters {

// The filters' option names, for the commands' Arguments.
const QStringList& optionNames();
// The lesson's section and title, which scan and the figures of one lesson
// take beside them.
const QStringList& lessonOptionNames();
// The options of the scan itself: --readers.
const QStringList& scanOptionNames();

// The filters given, folded: "Все" or none passes every value; both dates
// 0 pass every date.
struct Filters {
    QString myClass;
    QString letter;
    QString subject;
    QString student;
    QString theme;
    QString lesson;
    double from = 0;
    double to = 0;
    LessonTypes types = LessonTypes::all();

    // UsageError for a date not written as ДД.ММ.ГГГГ, or one the calendar
    // does not have, and for a --type that names no lesson type. Sets how many files the command
    // reads at once from
    // --readers too: UsageError for a count that is no number from 1 to
    // Readers::kMost.
    static Filters of(const Arguments& args);

    bool passes(const TWorkFilesRec& r) const;
    // The catalogue's indexes of the records they pass, in its order.
    std::vector<int> indexes(const TWorkFilesList& catalogue) const;
    // The records they pass, copied into dest.
    void select(const TWorkFilesList& catalogue, TWorkFilesList* dest) const;
};

// Whose data a report over the filters holds: the class, subject and pupil
// they chose, as a record they passed spells them (the filters are typed
// in any case), and the dates given.
ReportScope scopeOf(const Arguments& args, const TWorkFilesRec& passed);

// The exit code of a command whose filters passed no record: a script can
// tell it from an empty class and from a failure.
constexpr int kNothingFound = 3;

// Tells on the error stream that the filters passed no record, with what
// was looked for when given, and gives kNothingFound. The caller outputs
// nothing and writes no file: an empty report is not passed off as one.
int nothingFound(const QString& what = {});

// Scans the folder and its subfolders into catalogue, through the header
// cache unless --no-cache is given, reading as many files at once as
// --readers said (see Filters::of). 0 when every folder and result was read;
// else the exit code, the reason told on the error stream, ending with what
// was not done: a part of the folder is never passed off as the whole.
int scanWhole(const Arguments& args, const QString& folder, TWorkFilesListKind& catalogue,
              const QString& notDone);

} // namespace ScanFilters
