// The companion's scan of a results tree, output included, against the same
// scan whose filter keeps nothing, so that only the filtering, sorting and
// writing of the records differ: both pay the process start alike.

#include "bench/BenchTiming.h"
#include "bench/ResultTreeGenerator.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kFiles = 20000;
constexpr int kRuns = 3;

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    ResultTreeGenerator::Options options;
    options.firstDay = QDate(2026, 9, 1);
    ResultTreeGenerator(options).writeTree(dir.path(), kFiles);

    TWorkFilesListKind catalogue;
    const double inProcess = bestOfRuns(kRuns, [&] { catalogue.SearchRSLByPath(dir.path()); });
    int exitCode = 0;
    const auto dalventaScan = [&](const QStringList& filter) {
        QProcess cli;
        cli.setStandardOutputFile(QProcess::nullDevice());
        cli.start(QStringLiteral(DALVENTA_CLI),
                  QStringList{QStringLiteral("scan"), dir.path()} + filter);
        cli.waitForFinished(-1);
        exitCode |= cli.exitCode();
    };
    const PairTiming t = bestOfAlternated(
        kRuns, [&] { dalventaScan({}); },
        [&] {
            dalventaScan({QStringLiteral("--student"), QStringLiteral("nobody")});
        });

    std::printf("%d result files; dalventa scan exited with %d\n", catalogue.Count(), exitCode);
    std::printf("dalventa scan: %.1f ms; its scan alone, nothing kept: %.1f ms; the catalogue scan "
                "in this process: %.1f ms (best of %d)\n",
                t.subject, t.baseline, inProcess, kRuns);
    std::printf("cli/scan ratio: %.2f\n", t.subject / t.baseline);
    return exitCode;
}
