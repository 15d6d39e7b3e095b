#pragma once

#include "catalogue/TWorkFilesList.h"
#include "common/StringGrid.h"

#include <QStringList>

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

    // What a scan left out, besides the folders it could not list.
    struct LeftOut {
        // Files that cannot be results of ours (a pipe, a device, a file
        // over a read's bound), each named in a message of why.
        QStringList unreadable;
        // Results changed within the last minutes whose blocks are not all
        // there yet: a testing station is still writing them.
        QStringList writing;
    };

    // Rebuilds the catalogue from the headers of the result files in every
    // folder below mypath, then of those directly in it. A file that is no
    // result still gets a record, dated with the time of the scan. Problems
    // are reported and end the scan with the records read so far; nothing is
    // raised. True when every result file there was listed and read; false
    // when the catalogue may lack some (a problem, or a stop), so that a
    // caller that must not pass off a part as the whole can tell.
    // With a cache, a file it holds with the same stamp is not opened.
    // A result changed within the last minutes is listed only once it holds
    // every block its header counts; one settled long ago by its header
    // alone. Files left out are told in leftOut, or without it each
    // unreadable one in a message.
    bool SearchRSLByPath(const QString& mypath, const ScanProgress& progress = {},
                         HeaderCache* cache = nullptr, LeftOut* leftOut = nullptr);

    // A result whose file was modified this recently may still be being
    // written, however long a testing station pauses between its parts.
    static constexpr qint64 RecentNanoseconds = 5 * 60 * qint64(1'000'000'000);
    // The catalogue keeps no more of a header's text than this: a name or
    // title of a real result is far shorter.
    static constexpr qsizetype FieldBytes = 4096;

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
    bool addFromHeaders(const QStringList& paths, const ScanProgress& progress, HeaderCache* cache,
                        LeftOut& leftOut);
};
