// The statistics of one lesson over 2,000 of its results against loading the
// same results whole, one by one, as the viewer loads the result it shows:
// both read every file, so the ratio is what the statistics add.

#include "bench/BenchTiming.h"
#include "bench/ResultTreeGenerator.h"
#include "catalogue/LessonStats.h"
#include "formats/TRezultListsKind.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kRuns = 7;
constexpr int kResults = 2000;

} // namespace

int main() {
    QTemporaryDir dir;
    ResultTreeGenerator::Options options;
    options.firstDay = QDate(2026, 9, 1);
    const QStringList files = ResultTreeGenerator(options).writeLesson(dir.path(), kResults);
    qint64 bytes = 0;
    for (const QString& file : files)
        bytes += QFileInfo(file).size();

    LessonStats stats;
    qint64 rows = 0;
    const PairTiming t = bestOfAlternated(
        kRuns, [&] { stats = LessonStats::of(files); },
        [&] {
            rows = 0;
            for (const QString& file : files) {
                TRezultListsKind result;
                result.LoadFromFile(file);
                rows += result.ResultTable.Count();
            }
        });

    TRezultListsKind first;
    first.LoadFromFile(files.value(0));
    std::printf("%lld results of %s / %s, %lld rows, %lld KiB\n",
                static_cast<long long>(files.size()), qPrintable(ansiToWide(first.MySubject())),
                qPrintable(ansiToWide(first.MySubTheme())), static_cast<long long>(rows),
                static_cast<long long>(bytes / 1024));
    std::printf("%zu questions, mean mark %.2f, mean percent %.1f\n", stats.questions.size(),
                stats.figures.meanMark.value_or(0), stats.figures.meanPercent.value_or(0));
    std::printf("statistics %.1f ms, loading %.1f ms (best of %d)\n", t.subject, t.baseline, kRuns);
    std::printf("stats/load ratio: %.2f\n", t.subject / t.baseline);
    return stats.attempts == kResults && stats.unreadable.isEmpty() ? 0 : 1;
}
