/*
 * Sorts what readInOrder hands on into results and names of unreadable files, and ends the reading
 * through the stopped flag once the progress function returns false.
 */
#include "catalogue/WholeResults.h"

#include "catalogue/ResultPoints.h"
#include "common/ReadersInOrder.h"

WholeResults readWholeResults(const QStringList& files, const WholeResults::Progress& progress) {
    WholeResults whole;
    readInOrder(
        files.size(), [&files](qsizetype i) { return readWholeResult(files[i]); },
        [&whole] { return !whole.stopped; },
        [&](qsizetype i, std::optional<TRezultListsKind> result) {
            if (result)
                whole.read.push_back({files[i], std::move(*result)});
            else
                whole.unreadable.append(files[i]);
            // Without a progress function the reading is never stopped.
            whole.stopped = progress && !progress(int(i + 1), int(files.size()));
        });
    return whole;
}
