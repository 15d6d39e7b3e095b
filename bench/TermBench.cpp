// The companion's term report of a results tree against its scan through the
// header cache alone (a filter that keeps nothing): both start the process
// and read the cache alike, so the ratio is what the term's figures and their
// output add to the scan a teacher waits for anyway.

#include "bench/BenchTiming.h"
#include "bench/ResultTreeGenerator.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kFiles = 100000;
constexpr int kRuns = 3;

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString tree = dir.filePath(QStringLiteral("results"));
    ResultTreeGenerator::Options options;
    options.firstDay = QDate(2026, 9, 1);
    ResultTreeGenerator(options).writeTree(tree, kFiles);

    // A cache of the bench's own, filled by the first run and read by all.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache")));
    int failures = 0;
    const auto dalventa = [&](const QStringList& arguments, int expected) {
        QProcess cli;
        cli.setProcessEnvironment(environment);
        cli.setStandardOutputFile(QProcess::nullDevice());
        cli.start(QStringLiteral(DALVENTA_CLI), arguments);
        cli.waitForFinished(-1);
        failures += cli.exitCode() != expected;
    };
    const QStringList term = {QStringLiteral("term"), tree};
    const QStringList scanAlone = {QStringLiteral("scan"), tree, QStringLiteral("--student"),
                                   QStringLiteral("nobody")};
    dalventa(scanAlone, 3); // fills the cache
    const PairTiming t = bestOfAlternated(
        kRuns, [&] { dalventa(term, 0); }, [&] { dalventa(scanAlone, 3); });

    std::printf("%d result files; %d runs ended otherwise than expected\n", kFiles, failures);
    std::printf("dalventa term: %.1f ms; the scan through the cache alone: %.1f ms "
                "(best of %d)\n",
                t.subject, t.baseline, kRuns);
    std::printf("term/scan ratio: %.2f\n", t.subject / t.baseline);
    return failures == 0 ? 0 : 1;
}
