#pragma once

#include "catalogue/HeaderCache.h"
#include "catalogue/TWorkFilesListKind.h"

#include <QSet>
#include <QStringList>

#include <optional>

// What a quiet reading of the watched results folder changes, decided apart
// from the threads and timers that run it.
namespace LiveRules {

struct Verdict {
    enum Kind {
        Changed,
        Same,
        // Most results gone at once is no lesson's doing but a share left
        // behind empty when it went away: the list stays (F5 shows the
        // folder as it is).
        LooksEmpty,
    };
    Kind kind = Same;
    // Files the list did not have, counted only when the list held every
    // result of the folder: after a reading that missed some, what it
    // missed is no arrival.
    int arrived = 0;
};

// Makes a reading fit to take the list's place, then judges it against the
// list. Files deleted since the reading began are left out; a file that
// may still have been being written keeps the record the list has (a new
// one waits until it has settled), and so does one the reading left out as
// not whole yet (writing): a result being written over is no result gone
// and come back; a reading that did not reach every file keeps the list's
// records of those it missed.
Verdict judge(const TWorkFilesList& shown, bool shownWhole, TWorkFilesListKind& read,
              bool readWhole, const QSet<QString>& deletedSince, const QStringList& unsettled,
              const QStringList& writing = {});

// Leaves a reading only the files the list has, and gives it the list's
// records of those it lacks: what a reading made while the folder is not
// watched may change.
void keepToListed(TWorkFilesListKind& read, const TWorkFilesList& shown);

// Leaves the files out of a reading.
void leaveOut(TWorkFilesListKind& read, const QSet<QString>& files);

enum class ShownFile {
    Unchanged,
    ReadAgain,
    // Changed, and perhaps still being written: read it once it has settled.
    Settling,
};
// The result on show, by its file's stamp when it was shown and at a
// reading at nowNs (none: no file there), and whether the reading found it
// whole. A file gone is left to the list; one changed but not whole yet is
// shown once it is.
ShownFile judgeShownFile(const std::optional<HeaderCache::Stamp>& whenShown,
                         const std::optional<HeaderCache::Stamp>& now, qint64 nowNs,
                         bool whole = true);

} // namespace LiveRules
