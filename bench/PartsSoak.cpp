// The viewer left open on a local results folder while testing stations
// write new results in parts, pausing between them, as a station does that
// saves each answer as it is given: no result may show before its last part
// is written, and each must show soon after it.
// "./bench/run parts-soak [SECONDS] [PAUSE_MS]" runs for five minutes with
// pauses of 5 s unless told; it prints every result and last the slowest,
// and fails when one showed early, or later than kAllowedSeconds after its
// last part, or never.

#include "bench/ResultTreeGenerator.h"
#include "common/RegularFile.h"
#include "viewer/ui/TFormMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

constexpr double kAllowedSeconds = 5;
constexpr int kParts = 4;

// One result as a station writes it: its bytes in parts, into a file it
// keeps open between them every other time, else opens again to add to.
struct Writing {
    QString file;
    QByteArray bytes;
    bool keptOpen = false;
    int partsWritten = 0;
    std::unique_ptr<QFile> open;
    double lastPartAt = 0;
    std::optional<double> shownBeforeLastPart; // seconds into the writing
    std::optional<double> shownAfter;          // seconds after the last part

    bool done() const { return partsWritten == kParts; }

    void writePart(double now) {
        const qsizetype from = bytes.size() * partsWritten / kParts;
        const qsizetype to = bytes.size() * (partsWritten + 1) / kParts;
        if (!open) {
            open = std::make_unique<QFile>(file);
            if (!open->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
                std::fprintf(stderr, "could not write %s\n", qPrintable(file));
        }
        open->write(bytes.mid(from, to - from));
        ++partsWritten;
        if (!keptOpen || done())
            open.reset(); // closed: the folder is told of a finished write
        if (done())
            lastPartAt = now;
    }
};

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 300;
    const int pauseMs = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5000;
    QTemporaryDir work;
    qputenv("XDG_CACHE_HOME", work.filePath(QStringLiteral("cache")).toUtf8());
    const QString folder = work.filePath(QStringLiteral("results"));
    ResultTreeGenerator::Options options;
    options.firstDay = QDate(2026, 9, 1);
    ResultTreeGenerator generator(options);
    generator.writeTree(folder, 500);
    // The results the stations write, made beside and moved out of the way.
    const QStringList made = generator.writeTree(work.filePath(QStringLiteral("made")), 200);

    const QString settings = work.filePath(QStringLiteral("Quorbin.ini"));
    writeWholeFile(settings, "[MyRecOptions]\nMyPathForResult=" + folder.toUtf8() + "\n");
    TFormMain viewer(settings);
    viewer.show();

    QElapsedTimer clock;
    clock.start();
    const auto now = [&] { return double(clock.elapsed()) / 1000; };
    std::vector<std::unique_ptr<Writing>> writings;
    QTimer station;
    station.callOnTimeout([&] {
        if (writings.empty() || writings.back()->done()) {
            if (now() > seconds || writings.size() >= size_t(made.size()))
                return;
            auto w = std::make_unique<Writing>();
            const QString source = made[qsizetype(writings.size())];
            w->file = folder + QStringLiteral("/Пишется_%1.rsl").arg(writings.size());
            w->bytes = readRegularFile(source).value_or(QByteArray());
            w->keptOpen = writings.size() % 2 == 0;
            writings.push_back(std::move(w));
        }
        writings.back()->writePart(now());
    });
    QTimer look;
    look.callOnTimeout([&] {
        const TWorkFilesListKind& catalogue = viewer.catalogue();
        for (const auto& w : writings) {
            if (w->shownBeforeLastPart || w->shownAfter || catalogue.GetNumByFN(w->file) < 0)
                continue;
            if (w->done())
                w->shownAfter = now() - w->lastPartAt;
            else
                w->shownBeforeLastPart = now();
        }
        if (now() > seconds + 2 * kAllowedSeconds)
            app.quit();
    });
    QTimer::singleShot(5000, &station, [&] { station.start(pauseMs); }); // after the first scan
    look.start(50);
    app.exec();

    double slowest = 0;
    bool failed = false;
    for (const auto& w : writings) {
        if (w->shownBeforeLastPart) {
            std::printf("%s: shown after %d of %d parts\n", qPrintable(w->file), w->partsWritten,
                        kParts);
            failed = true;
            continue;
        }
        if (!w->done())
            continue; // cut by the end of the run
        const double after = w->shownAfter.value_or(1e9);
        std::printf("%s (%s): shown %.1f s after its last part\n", qPrintable(w->file),
                    w->keptOpen ? "kept open" : "opened for each part", after);
        slowest = std::max(slowest, after);
        failed = failed || after > kAllowedSeconds;
    }
    std::printf("%lld results written in %d parts %d ms apart over %d s; slowest shown after: "
                "%.1f s\n",
                qlonglong(writings.size()), kParts, pauseMs, seconds, slowest);
    return failed ? 1 : 0;
}
