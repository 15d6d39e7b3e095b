/*
 * Compares two states of the catalogue by file path, and fills a partly read one from the state
 * before. between looks up each later record among the earlier ones, clears same on a difference
 * and gathers the new paths; where paths have also gone, arrivalsBeyondRenames takes out those
 * that are only renamed files.
 */
#include "catalogue/CatalogueChange.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

// Equal header fields give equal hashes, but not the reverse, so the fields themselves are
// compared within a hash's list.
size_t headerHash(const TWorkFilesRec& r) {
    return std::apply([](const auto&... field) { return qHashMulti(0, field...); },
                      TWorkFilesRec::headerFields(r));
}

// How many of the new records are no renamed one of those gone from before.
int arrivalsBeyondRenames(const std::vector<const TWorkFilesRec*>& arrivals,
                          const TWorkFilesList& before, const TWorkFilesList& after) {
    QSet<QString> kept;
    kept.reserve(after.Count());
    for (const TWorkFilesRec& r : after.aTWorkFilesRec())
        kept.insert(r.FN);
    QHash<size_t, std::vector<const TWorkFilesRec*>> gone;
    for (const TWorkFilesRec& r : before.aTWorkFilesRec())
        if (!kept.contains(r.FN))
            gone[headerHash(r)].push_back(&r);
    int arrived = 0;
    for (const TWorkFilesRec* r : arrivals) {
        std::vector<const TWorkFilesRec*>& alike = gone[headerHash(*r)];
        const auto renamed = std::find_if(alike.begin(), alike.end(), [r](const auto* was) {
            return TWorkFilesRec::headerFields(*was) == TWorkFilesRec::headerFields(*r);
        });
        // A gone record is used up by its match: if one file went and two with its header came,
        // one counts as renamed and the other as arrived.
        if (renamed != alike.end())
            alike.erase(renamed);
        else
            ++arrived;
    }
    return arrived;
}

} // namespace

CatalogueChange CatalogueChange::between(const TWorkFilesList& before,
                                         const TWorkFilesList& after) {
    QHash<QString, const TWorkFilesRec*> earlier;
    earlier.reserve(before.Count());
    for (const TWorkFilesRec& r : before.aTWorkFilesRec())
        earlier.insert(r.FN, &r);
    CatalogueChange change;
    // A record that only went away shows in the counts alone, as the loop below visits just the
    // later list.
    change.same = before.Count() == after.Count();
    std::vector<const TWorkFilesRec*> arrivals;
    for (const TWorkFilesRec& r : after.aTWorkFilesRec()) {
        const TWorkFilesRec* was = earlier.value(r.FN);
        if (!was)
            arrivals.push_back(&r);
        else if (TWorkFilesRec::dataFields(*was) == TWorkFilesRec::dataFields(r))
            continue;
        change.same = false;
    }
    // Only a path gone can have been renamed.
    const bool noneGone = before.Count() + int(arrivals.size()) == after.Count();
    // From 10 records to 12 with 2 new paths, 10 + 2 = 12, so nothing went; from 10 to 10 with 1
    // new path, 11 is not 10, and renames are looked for.
    change.arrived = arrivals.empty() || noneGone ? int(arrivals.size())
                                                  : arrivalsBeyondRenames(arrivals, before, after);
    return change;
}

// A record already in partial wins over the earlier one of the same path.
void CatalogueChange::keepMissing(TWorkFilesList& partial, const TWorkFilesList& before) {
    QSet<QString> read;
    read.reserve(partial.Count());
    for (const TWorkFilesRec& r : partial.aTWorkFilesRec())
        read.insert(r.FN);
    for (const TWorkFilesRec& r : before.aTWorkFilesRec())
        if (!read.contains(r.FN))
            partial.AddTWorkFilesRec(r);
}
