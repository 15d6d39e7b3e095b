#pragma once

#include "catalogue/TWorkFilesListKind.h"

#include <QStringList>

#include <vector>

class Arguments;

// The results folder and the viewer's filters, as scan, journal and stats
// take them.
namespace ScanFilters {

// The filters' option names, for the commands' Arguments.
const QStringList& optionNames();

// The filters given: "Все" or none passes every value; both dates 0 pass
// every date.
struct Filters {
    AnsiString myClass;
    AnsiString letter;
    AnsiString subject;
    AnsiString student;
    double from = 0;
    double to = 0;

    // UsageError for a date not written as ДД.ММ.ГГГГ, or one the calendar
    // does not have.
    static Filters of(const Arguments& args);

    // The catalogue's indexes of the records they pass, in its order.
    std::vector<int> indexes(const TWorkFilesListKind& catalogue) const;
    // The records they pass, copied into dest.
    void select(const TWorkFilesListKind& catalogue, TWorkFilesList* dest) const;
};

// Told on the error stream when the filters passed no record: the empty
// list is still output, and the exit code stays 0, as for any answer.
void tellNothingFound();

// Scans the folder and its subfolders into catalogue, through the header
// cache unless --no-cache is given. 0 when every folder and result was read;
// else the exit code, the reason told on the error stream, ending with what
// was not done: a part of the folder is never passed off as the whole.
int scanWhole(const Arguments& args, const QString& folder, TWorkFilesListKind& catalogue,
              const QString& notDone);

} // namespace ScanFilters
