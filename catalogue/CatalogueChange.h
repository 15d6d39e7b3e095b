#pragma once

#include "catalogue/TWorkFilesList.h"

// How a catalogue read again differs from the one before, whatever order
// either is in: a record differs when its file is new or gone or any field
// of it changed.
struct CatalogueChange {
    bool same = true;
    // Files the earlier catalogue did not have, less those that are one of
    // its files renamed or moved: a new path whose record, all but the path,
    // is that of a path gone, each gone one standing for one new path.
    int arrived = 0;

    static CatalogueChange between(const TWorkFilesList& before, const TWorkFilesList& after);
    // Adds to a catalogue read in part the records of before whose files it
    // does not have, so that a partial read never removes a result.
    static void keepMissing(TWorkFilesList& partial, const TWorkFilesList& before);
};
