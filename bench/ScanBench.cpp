// The catalogue's scan of a results tree against the least a scan must do:
// walk the same tree and open, read the first 4 KiB of and close every
// result file.

#include "bench/BenchTiming.h"
#include "bench/ResultTreeGenerator.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>

namespace {

constexpr int kFiles = 20000;
constexpr int kRuns = 5;

qint64 rawWalk(const QString& root) {
    qint64 bytes = 0;
    char buffer[4096];
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(QFile::encodeName(root).toStdString())) {
        if (!entry.is_regular_file() || entry.path().extension() != ".rsl")
            continue;
        QFile file(QFile::decodeName(entry.path().c_str()));
        if (file.open(QIODevice::ReadOnly))
            bytes += file.read(buffer, sizeof buffer);
    }
    return bytes;
}

} // namespace

int main() {
    QTemporaryDir dir;
    ResultTreeGenerator::Options options;
    options.firstDay = QDate(2026, 9, 1);
    ResultTreeGenerator(options).writeTree(dir.path(), kFiles);

    TWorkFilesListKind catalogue;
    qint64 rawBytes = 0;
    catalogue.SearchRSLByPath(dir.path()); // warms the page cache
    const PairTiming t = bestOfAlternated(
        kRuns, [&] { catalogue.SearchRSLByPath(dir.path()); },
        [&] { rawBytes = rawWalk(dir.path()); });

    std::printf("%d result files, %lld bytes read by the raw walk\n", catalogue.Count(), rawBytes);
    std::printf("scan: %.1f ms, raw walk: %.1f ms (best of %d, alternated)\n", t.subject,
                t.baseline, kRuns);
    std::printf("scan/raw ratio: %.2f\n", t.subject / t.baseline);
    return catalogue.Count() == kFiles ? 0 : 1;
}
