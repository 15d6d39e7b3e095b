#pragma once

#include "formats/TRezultListsKind.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// A result read whole, with the file it was read from.
struct WholeResult {
    QString file;
    TRezultListsKind result;
};

// Files read whole for figures: those that read, those that did not, and
// whether the reading was stopped before the last.
struct WholeResults {
    // Told after each file read with how many are read of how many; false
    // stops the reading.
    using Progress = std::function<bool(int done, int total)>;

    std::vector<WholeResult> read; // in the order of the files given
    QStringList unreadable;        // files left out, as given
    bool stopped = false;          // by the progress function: incomplete
};

// Reads the files whole by the readers together, handing them on in the
// order given (see readInOrder). A file that does not read (see
// readWholeResult) is named and left out; it never ends the reading of the
// others. Touches nothing but the files, so it may run on a worker while
// the catalogue changes.
WholeResults readWholeResults(const QStringList& files,
                              const WholeResults::Progress& progress = {});
