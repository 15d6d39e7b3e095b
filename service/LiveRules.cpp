/*
 * Decides what a fresh reading of the results means for the list on screen. A reading is first
 * corrected in place for files deleted or still being written, then filled up if it was partial,
 * and only then measured and compared with the list. The other functions narrow a reading to the
 * listed files, drop given files from it, and judge the one file on display.
 */
#include "service/LiveRules.h"

#include "catalogue/CatalogueChange.h"

#include <QHash>

namespace {

// Leaves out the deleted files, and gives those still being written the
// record the list has of them, or none. Those the reading left out as not
// whole yet (writing) keep the list's record too, after the others.
void settle(TWorkFilesListKind& read, const TWorkFilesList& shown, const QSet<QString>& deleted,
            const QSet<QString>& unsettled, const QSet<QString>& writing) {
    if (deleted.isEmpty() && unsettled.isEmpty() && writing.isEmpty())
        return;
    const auto settling = [&](const QString& fn) {
        return unsettled.contains(fn) || writing.contains(fn);
    };
    // Holds pointers into the shown list, which must stay unchanged until the settled list is
    // built.
    QHash<QString, const TWorkFilesRec*> listed;
    for (const TWorkFilesRec& r : shown.aTWorkFilesRec())
        if (settling(r.FN))
            listed.insert(r.FN, &r);
    TWorkFilesListKind settled;
    settled.reserveMore(read.Count());
    for (const TWorkFilesRec& r : read.aTWorkFilesRec()) {
        if (deleted.contains(r.FN))
            continue;
        if (!settling(r.FN))
            settled.AddTWorkFilesRec(r);
        else if (const TWorkFilesRec* was = listed.take(r.FN))
            settled.AddTWorkFilesRec(*was);
    }
    // Only files in writing are brought back here; an unsettled file missing from the reading
    // stays missing.
    for (const TWorkFilesRec& r : shown.aTWorkFilesRec())
        if (writing.contains(r.FN) && !deleted.contains(r.FN) && listed.contains(r.FN))
            settled.AddTWorkFilesRec(r);
    read = std::move(settled);
}

} // namespace

LiveRules::Verdict LiveRules::judge(const TWorkFilesList& shown, bool shownWhole,
                                    TWorkFilesListKind& read, bool readWhole,
                                    const QSet<QString>& deletedSince, const QStringList& unsettled,
                                    const QStringList& writing) {
    settle(read, shown, deletedSince, QSet<QString>(unsettled.begin(), unsettled.end()),
           QSet<QString>(writing.begin(), writing.end()));
    if (!readWhole)
        CatalogueChange::keepMissing(read, shown);
    // Less than half of the shown count is not taken as a real change. With 10 shown, 4 read gives
    // 8 < 10 and looks empty, while 5 gives 10 and goes on to the comparison. An empty list on
    // screen never triggers this.
    if (read.Count() * 2 < shown.Count())
        return {Verdict::LooksEmpty};
    const CatalogueChange change = CatalogueChange::between(shown, read);
    if (change.same)
        return {Verdict::Same};
    // Arrivals are counted only against a whole list; against a partial one, old files would pass
    // for new.
    return {Verdict::Changed, shownWhole ? change.arrived : 0};
}

// The result has the shown list's files in its order: a fresh record replaces the old where there
// is one, and files not listed are dropped.
void LiveRules::keepToListed(TWorkFilesListKind& read, const TWorkFilesList& shown) {
    QHash<QString, const TWorkFilesRec*> found;
    for (const TWorkFilesRec& r : read.aTWorkFilesRec())
        found.insert(r.FN, &r);
    TWorkFilesListKind listed;
    listed.reserveMore(shown.Count());
    for (const TWorkFilesRec& r : shown.aTWorkFilesRec()) {
        const TWorkFilesRec* now = found.value(r.FN);
        listed.AddTWorkFilesRec(now ? *now : r);
    }
    read = std::move(listed);
}

void LiveRules::leaveOut(TWorkFilesListKind& read, const QSet<QString>& files) {
    // With an empty list and no files settling, only the removal of the given files takes effect.
    settle(read, TWorkFilesList(), files, {}, {});
}

LiveRules::ShownFile LiveRules::judgeShownFile(const std::optional<HeaderCache::Stamp>& whenShown,
                                               const std::optional<HeaderCache::Stamp>& now,
                                               qint64 nowNs, bool whole) {
    // A file that cannot be stamped now counts as unchanged. One that had no stamp when shown but
    // has one now differs, and goes on to the next test.
    if (!now || now == whenShown)
        return ShownFile::Unchanged;
    return !whole || HeaderCache::mayStillBeWritten(*now, nowNs) ? ShownFile::Settling
                                                                 : ShownFile::ReadAgain;
}
