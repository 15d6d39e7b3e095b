// A cold scan of a results folder on a slow network share, by one reader
// against the scan as shipped (Readers::kDefault readers), in the same run.
// The companion scans with --no-cache and the share latency layer preloaded,
// so every call on the folder sleeps as a round trip to a server would, 2 ms.
// An unslowed scan goes first and warms the page cache for both, so what
// differs is how many round trips wait at once. Both must write the
// catalogue the unslowed scan wrote, byte for byte. Prints both times, the
// slowed calls by function and per result file, and last the ratio of the
// one-reader time to the shipped one.
// "./bench/run share-scan [--files N] [--runs N] [--delay-us N]": 10,000
// files and one scan of each by default, some two minutes in all, nearly all
// of it the one reader's 40,000 round trips.

#include "bench/BenchTiming.h"
#include "bench/ResultTreeGenerator.h"
#include "common/ReadersInOrder.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

namespace {

struct Settings {
    int files = 10000;
    int runs = 1;
    int delayUs = 2000;
};

std::optional<Settings> settingsOf(const QStringList& args) {
    Settings settings;
    for (qsizetype i = 1; i < args.size(); i += 2) {
        bool isNumber = false;
        const int value = args.value(i + 1).toInt(&isNumber);
        if (!isNumber || value < 0)
            return std::nullopt;
        if (args[i] == QStringLiteral("--files"))
            settings.files = value;
        else if (args[i] == QStringLiteral("--runs"))
            settings.runs = value;
        else if (args[i] == QStringLiteral("--delay-us"))
            settings.delayUs = value;
        else
            return std::nullopt;
    }
    if (settings.files < 1 || settings.runs < 1)
        return std::nullopt;
    return settings;
}

// The companion's whole catalogue of the folder, as CSV, into out.
bool scan(const QString& folder, const QStringList& readers, const QString& out,
          const QProcessEnvironment& env) {
    QProcess cli;
    cli.setProcessEnvironment(env);
    cli.setStandardOutputFile(out);
    cli.start(QStringLiteral(DALVENTA_CLI),
              QStringList{QStringLiteral("scan"), folder, QStringLiteral("--no-cache"),
                          QStringLiteral("--format"), QStringLiteral("csv")} +
                  readers);
    cli.waitForFinished(-1);
    if (cli.exitStatus() == QProcess::NormalExit && cli.exitCode() == 0)
        return true;
    std::fprintf(stderr, "dalventa scan %s failed (exit code %d): %s\n",
                 qPrintable(readers.join(u' ')), cli.exitCode(),
                 cli.readAllStandardError().constData());
    return false;
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The layer's "name count" lines, those that slept at all.
QList<std::pair<QByteArray, long>> slowedCalls(const QString& countsFile) {
    QList<std::pair<QByteArray, long>> calls;
    for (const QByteArray& line : contentOf(countsFile).split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 2 && fields[1].toLong() > 0)
            calls.append({fields[0], fields[1].toLong()});
    }
    return calls;
}

// Prints the calls and gives their sum.
long printCalls(const char* scanName, const QString& countsFile, int files) {
    long total = 0;
    QByteArray list;
    for (const auto& [name, count] : slowedCalls(countsFile)) {
        list += ' ' + name + ' ' + QByteArray::number(qlonglong(count));
        total += count;
    }
    std::printf("slowed calls, %s:%s; %ld in all, %.2f a result file\n", scanName, list.constData(),
                total, double(total) / files);
    return total;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::optional<Settings> settings = settingsOf(app.arguments());
    if (!settings) {
        std::fprintf(stderr, "usage: share-scan [--files N] [--runs N] [--delay-us N]\n");
        return 2;
    }
    QTemporaryDir work;
    const QString folder = work.filePath(QStringLiteral("results"));
    ResultTreeGenerator::Options options;
    options.firstDay = QDate(2026, 9, 1);
    ResultTreeGenerator(options).writeTree(folder, settings->files);
    qsizetype folders = 1; // the results folder itself and those below it
    for (QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         it.hasNext(); it.next())
        ++folders;

    QProcessEnvironment plain = QProcessEnvironment::systemEnvironment();
    plain.insert(QStringLiteral("XDG_CACHE_HOME"), work.filePath(QStringLiteral("cache")));
    const auto slowed = [&](const QString& counts) {
        QProcessEnvironment env = plain;
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(DALVENTA_SHARE_LATENCY));
        env.insert(QStringLiteral("DALVENTA_LATENCY_FOLDER"), folder);
        env.insert(QStringLiteral("DALVENTA_LATENCY_US"), QString::number(settings->delayUs));
        env.insert(QStringLiteral("DALVENTA_LATENCY_COUNTS"), counts);
        return env;
    };
    const QString reference = work.filePath(QStringLiteral("unslowed.csv"));
    const QString oneOut = work.filePath(QStringLiteral("one-reader.csv"));
    const QString shippedOut = work.filePath(QStringLiteral("shipped.csv"));
    const QString oneCounts = work.filePath(QStringLiteral("one-reader.counts"));
    const QString shippedCounts = work.filePath(QStringLiteral("shipped.counts"));

    bool ok = scan(folder, {}, reference, plain); // warms the page cache
    bool same = true;
    const QByteArray expected = contentOf(reference);
    const auto slowedScan = [&](const QStringList& readers, const QString& out,
                                const QString& counts) {
        ok &= scan(folder, readers, out, slowed(counts));
        same &= contentOf(out) == expected;
    };
    const PairTiming t = bestOfAlternated(
        settings->runs, [&] { slowedScan({}, shippedOut, shippedCounts); },
        [&] {
            slowedScan({QStringLiteral("--readers"), QStringLiteral("1")}, oneOut, oneCounts);
        });

    std::printf("%d result files in %lld folders, %lld bytes of catalogue; every call on them "
                "slowed by %d us\n",
                settings->files, qlonglong(folders), qlonglong(expected.size()), settings->delayUs);
    const long oneCalls = printCalls("1 reader", oneCounts, settings->files);
    const long shippedCalls = printCalls("as shipped", shippedCounts, settings->files);
    std::printf("cold scan behind the latency: 1 reader %.1f ms, as shipped (%d readers) %.1f ms "
                "(best of %d, alternated)\n",
                t.baseline, Readers::kDefault, t.subject, settings->runs);
    if (!ok)
        std::printf("a scan failed\n");
    if (!same)
        std::printf("the catalogues differ: a slowed scan wrote other CSV than the unslowed one\n");
    if (oneCalls == 0 || shippedCalls == 0)
        std::printf("the latency layer slowed nothing: it was not preloaded, or saw another "
                    "folder\n");
    std::printf("share scan speed-up: %.2f\n", t.baseline / t.subject);
    return ok && same && oneCalls > 0 && shippedCalls > 0 ? 0 : 1;
}
