#include "catalogue/ScanOutcome.h"

#include "common/Messages.h"

void CacheToSave::save() const {
    if (!file.isEmpty())
        cache.save(file);
}

namespace {

// The scan through the cache; stopped tells whether progress stopped it.
bool scan(TWorkFilesListKind& catalogue, const QString& folder,
          const TWorkFilesListKind::ScanProgress& progress, CacheToSave* later, bool& stopped) {
    const auto watched = [&](int done, int total) {
        stopped = progress && !progress(done, total);
        return !stopped;
    };
    const QString cacheFile = HeaderCache::fileFor(folder);
    if (cacheFile.isEmpty())
        return catalogue.SearchRSLByPath(folder, watched);
    // Read while the folder is listed: one waits on the disk, the other on
    // the processor.
    HeaderCache cache = HeaderCache::loadBeside(cacheFile, folder);
    const bool whole = catalogue.SearchRSLByPath(folder, watched, &cache);
    // A stopped scan kept only part of the folder; the last cache knows more.
    if (stopped)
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
                      const TWorkFilesListKind::ScanProgress& progress, CacheToSave* later) {
    bool stopped = false;
    return scan(catalogue, folder, progress, later, stopped);
}

ScanOutcome scanKeepingMessages(const QString& folder,
                                const TWorkFilesListKind::ScanProgress& progress) {
    const Messages::KeptOnThisThread kept;
    ScanOutcome outcome;
    outcome.whole =
        scan(outcome.catalogue, folder, progress, &outcome.cacheToSave, outcome.stopped);
    outcome.messages = kept.messages();
    return outcome;
}
