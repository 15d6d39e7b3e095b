#pragma once

#include "catalogue/TWorkFilesList.h"
#include "common/StringGrid.h"

#include <functional>

class HeaderCache;

// The catalogue the viewer keeps: built by scanning the results folder, shown
// in the list of results, filtered with two zero date bounds meaning every
// date.
class TWorkFilesListKind : public TWorkFilesList {
public:
    // Told before each file how many of the listed files have been read (a
    // total of 0 before each folder while the folders are still being
    // listed), so a window can show the scan's progress; false stops the
    // scan there.
    using ScanProgress = std::function<bool(int done, int total)>;

    // Rebuilds the catalogue from the headers of the result files in every
    // folder below mypath, then of those directly in it. A file that is no
    // result still gets a record, dated with the time of the scan. Problems
    // are reported and end the scan with the records read so far; nothing is
    // raised. True when every result file there was listed and read; false
    // when the catalogue may lack some (a problem, or a stop), so that a
    // caller that must not pass off a part as the whole can tell.
    // With a cache, a file it holds with the same stamp is not opened.
    bool SearchRSLByPath(const QString& mypath, const ScanProgress& progress = {},
                         HeaderCache* cache = nullptr);

    // The viewer's list of results: student, lesson, mark, subject, section.
    void ToSGMain(StringGrid& sg) const;
    // The columns of that list after its "№" column.
    static std::span<const GridColumn<TWorkFilesRec>> mainColumns();

    void SelectComplexMyClassMyClassLiteraMySubjectFIO(
        const AnsiString& MyClass, const AnsiString& MyClassLitera, const AnsiString& MySubject,
        const AnsiString& FIO, double MyDateTime1, double MyDateTime2, TWorkFilesList* dest) const {
        selectComplex(MyClass, MyClassLitera, MySubject, FIO, MyDateTime1, MyDateTime2, true, dest);
    }

private:
    // False when stopped.
    bool addFromHeaders(const QStringList& paths, const ScanProgress& progress, HeaderCache* cache);
};
