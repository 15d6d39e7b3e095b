#include "catalogue/ScanOutcome.h"

#include "common/Messages.h"

void CacheToSave::save() const {
    if (!file.isEmpty())
        cache.save(file);
}

namespace {

// What a scan through the cache found besides the catalogue.
struct ScanNotes {
    bool stopped = false; // by the progress function
    QStringList unsettled;
    QStringList restamped;
    TWorkFilesListKind::LeftOut* leftOut = nullptr; // none: told as messages
};

bool scan(TWorkFilesListKind& catalogue, const QString& folder,
          const TWorkFilesListKind::ScanProgress& progress, CacheToSave* later,
          const HeaderCache::Clock& clock, ScanNotes& notes) {
    const auto watched = [&](int done, int total) {
        notes.stopped = progress && !progress(done, total);
        return !notes.stopped;
    };
    // Read while the folder is listed: one waits on the disk, the other on
    // the processor. Without a cache folder it only stamps the files, which
    // tells those still being written.
    const QString cacheFile = HeaderCache::fileFor(folder);
    HeaderCache cache = HeaderCache::loadBeside(cacheFile, folder, clock);
    const bool whole = catalogue.SearchRSLByPath(folder, watched, &cache, notes.leftOut);
    notes.unsettled = cache.unsettled();
    notes.restamped = cache.restamped();
    // A stopped scan kept only part of the folder; the last cache knows more.
    if (notes.stopped || cacheFile.isEmpty())
        return whole;
    if (!whole)
        cache.keepUnreached();
    if (cache.unchanged()) {
        HeaderCache::markUsed(cacheFile);
        return whole;
    }
    CacheToSave toSave{std::move(cache), cacheFile};
    if (later)
        *later = std::move(toSave);
    else
        toSave.save();
    return whole;
}

} // namespace

bool scanThroughCache(TWorkFilesListKind& catalogue, const QString& folder,
                      const TWorkFilesListKind::ScanProgress& progress, CacheToSave* later,
                      TWorkFilesListKind::LeftOut* leftOut) {
    ScanNotes notes;
    notes.leftOut = leftOut;
    return scan(catalogue, folder, progress, later, HeaderCache::nowNanoseconds, notes);
}

ScanOutcome scanKeepingMessages(const QString& folder,
                                const TWorkFilesListKind::ScanProgress& progress,
                                const HeaderCache::Clock& clock) {
    const Messages::KeptOnThisThread kept;
    ScanOutcome outcome;
    ScanNotes notes;
    notes.leftOut = &outcome.leftOut;
    outcome.whole = scan(outcome.catalogue, folder, progress, &outcome.cacheToSave, clock, notes);
    outcome.stopped = notes.stopped;
    outcome.unsettled = std::move(notes.unsettled);
    outcome.restamped = std::move(notes.restamped);
    outcome.messages = kept.messages();
    return outcome;
}
