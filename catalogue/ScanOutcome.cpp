#include "catalogue/ScanOutcome.h"

#include "common/Messages.h"

void CacheToSave::save() const {
    if (!file.isEmpty())
        cache.save(file);
}

bool scanThroughCache(TWorkFilesListKind& catalogue, const QString& folder,
                      const TWorkFilesListKind::ScanProgress& progress, CacheToSave* later) {
    const QString cacheFile = HeaderCache::fileFor(folder);
    if (cacheFile.isEmpty())
        return catalogue.SearchRSLByPath(folder, progress);
    // Read while the folder is listed: one waits on the disk, the other on
    // the processor.
    HeaderCache cache = HeaderCache::loadBeside(cacheFile, folder);
    bool stopped = false;
    const bool whole = catalogue.SearchRSLByPath(
        folder,
        [&](int done, int total) {
            stopped = progress && !progress(done, total);
            return !stopped;
        },
        &cache);
    // A stopped scan kept only part of the folder; the last cache knows more.
    if (stopped)
        return whole;
    if (!whole)
        cache.keepUnreached();
    if (cache.unchanged())
        return whole;
    CacheToSave toSave{std::move(cache), cacheFile};
    if (later)
        *later = std::move(toSave);
    else
        toSave.save();
    return whole;
}

ScanOutcome scanKeepingMessages(const QString& folder,
                                const TWorkFilesListKind::ScanProgress& progress) {
    const Messages::KeptOnThisThread kept;
    ScanOutcome outcome;
    const auto watched = [&](int done, int total) {
        const bool goOn = !progress || progress(done, total);
        outcome.stopped |= !goOn;
        return goOn;
    };
    outcome.whole = scanThroughCache(outcome.catalogue, folder, watched, &outcome.cacheToSave);
    outcome.messages = kept.messages();
    return outcome;
}
