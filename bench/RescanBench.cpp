// A scan of an unchanged results tree through the header cache against a
// scan without it, in the same run: how many result files the rescan opens,
// and the ratio of the two times.

#include "bench/BenchTiming.h"
#include "bench/ResultTreeGenerator.h"
#include "catalogue/ScanOutcome.h"
#include "common/RegularFile.h"

#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include <malloc.h>

namespace {

constexpr int kRuns = 3;

// What a cold scan's catalogue keeps on the heap once the scan is over.
double catalogueHeapMB(const QString& results) {
    const size_t before = mallinfo2().uordblks;
    TWorkFilesListKind catalogue;
    catalogue.SearchRSLByPath(results);
    return double(mallinfo2().uordblks - before) / (1024.0 * 1024.0);
}

} // namespace

int main(int argc, char* argv[]) {
    const int files = argc > 1 ? std::atoi(argv[1]) : 100000;
    QTemporaryDir dir;
    // The benchmark's own cache folder, not the user's.
    qputenv("XDG_CACHE_HOME", dir.filePath(QStringLiteral("cache")).toUtf8());
    const QString results = dir.filePath(QStringLiteral("results"));
    ResultTreeGenerator::Options options;
    options.firstDay = QDate(2026, 9, 1);
    ResultTreeGenerator(options).writeTree(results, files);

    TWorkFilesListKind cold;
    TWorkFilesListKind cached;
    scanThroughCache(cached, results); // writes the cache, warms the page cache
    // The files written in the last seconds before that scan could not be
    // kept yet (their time may not show a change made in the same tick);
    // this one keeps them, as the next scan of any settled folder would.
    scanThroughCache(cached, results);
    const qint64 openedBefore = regularFilesOpened();
    scanThroughCache(cached, results);
    const qint64 openedByRescan = regularFilesOpened() - openedBefore;

    const PairTiming t = bestOfAlternated(
        kRuns, [&] { scanThroughCache(cached, results); }, [&] { cold.SearchRSLByPath(results); });
    std::printf("%d result files; rescan %.1f ms, cold scan %.1f ms (best of %d, warm)\n",
                cold.Count(), t.subject, t.baseline, kRuns);
    std::printf("heap held by the catalogue: %.1f MB\n", catalogueHeapMB(results));
    std::printf("files opened by the rescan: %lld\n", openedByRescan);
    std::printf("rescan/cold ratio: %.2f\n", t.subject / t.baseline);
    return cold.Count() == files && cached.Count() == files ? 0 : 1;
}
