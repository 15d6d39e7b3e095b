// The viewer left open on a results folder whose results are rewritten in
// place now and then, as a station that saves over its file on a network
// share does (no folder event tells of it): how long each rewrite takes to
// show in the list, and in the pane for the result on show.
// "./bench/run live-soak [SECONDS]" runs for five minutes unless told; it
// prints every rewrite and last the slowest, and fails when one took longer
// than the poll allows (35 s) or never showed.

#include "bench/ResultTreeGenerator.h"
#include "common/RegularFile.h"
#include "viewer/ui/TFormMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

constexpr double kAllowedSeconds = 35;

struct Rewrite {
    QString file;
    AnsiString student; // the name it is given
    double at = 0;      // seconds since the start
    bool onShow = false;
    std::optional<double> listedAfter;
    std::optional<double> shownAfter; // for the result on show

    bool seen() const { return listedAfter && (!onShow || shownAfter); }
    // The longest it took to show, or none while it has not shown.
    std::optional<double> slowest() const {
        if (!seen())
            return std::nullopt;
        return onShow ? std::max(*listedAfter, *shownAfter) : *listedAfter;
    }
};

// The result's bytes with another student's name, written over the file's
// own bytes.
void rewriteInPlace(const QString& file, const AnsiString& student, const QString& scratch) {
    TRezultListsKind result;
    result.LoadFromFile(file);
    result.setFIO(student);
    result.SaveToFile(scratch);
    QFile source(scratch);
    QFile target(file);
    if (!source.open(QIODevice::ReadOnly) ||
        !target.open(QIODevice::ReadWrite | QIODevice::Truncate) ||
        target.write(source.readAll()) < 0)
        std::fprintf(stderr, "could not rewrite %s\n", qPrintable(file));
}

QString listedStudent(const TFormMain& viewer, const QString& file) {
    const TWorkFilesListKind& catalogue = viewer.catalogue();
    return ansiToWide(catalogue.GetFIO(catalogue.GetNumByFN(file)));
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 300;
    QTemporaryDir work;
    qputenv("XDG_CACHE_HOME", work.filePath(QStringLiteral("cache")).toUtf8());
    const QString folder = work.filePath(QStringLiteral("results"));
    ResultTreeGenerator::Options options;
    options.firstDay = QDate(2026, 9, 1);
    const QStringList files = ResultTreeGenerator(options).writeTree(folder, 2000);

    const QString settings = work.filePath(QStringLiteral("Quorbin.ini"));
    writeWholeFile(settings, "[MyRecOptions]\nMyPathForResult=" + folder.toUtf8() + "\n");
    TFormMain viewer(settings);
    viewer.show();

    QElapsedTimer clock;
    clock.start();
    const auto now = [&] { return double(clock.elapsed()) / 1000; };
    QRandomGenerator random(2026);
    QList<Rewrite> rewrites;
    QTimer rewrite;
    rewrite.setSingleShot(true);
    rewrite.callOnTimeout([&] {
        // The result on show every other time, else any other; never one
        // whose last rewrite has not shown yet, which would hide it.
        const auto unseen = [&](const QString& file) {
            return std::any_of(rewrites.begin(), rewrites.end(),
                               [&](const Rewrite& r) { return r.file == file && !r.seen(); });
        };
        const bool onShow = rewrites.size() % 2 == 0 && !viewer.shownFile().isEmpty() &&
                            !unseen(viewer.shownFile());
        QString file = viewer.shownFile();
        while (!onShow && (file == viewer.shownFile() || unseen(file)))
            file = files[int(random.bounded(files.size()))];
        Rewrite r{file, wideToAnsi(QStringLiteral("Переписан %1").arg(rewrites.size())), now(),
                  onShow};
        rewriteInPlace(file, r.student, work.filePath(QStringLiteral("scratch.rsl")));
        rewrites.append(r);
        rewrite.start(int(random.bounded(10000, 70000))); // now and then
    });
    QTimer look;
    look.callOnTimeout([&] {
        for (Rewrite& r : rewrites) {
            if (!r.listedAfter && listedStudent(viewer, r.file) == ansiToWide(r.student))
                r.listedAfter = now() - r.at;
            if (!r.shownAfter && viewer.shownFile() == r.file &&
                viewer.shownResult().FIO() == r.student)
                r.shownAfter = now() - r.at;
        }
        if (now() > seconds)
            app.quit();
    });
    QTimer::singleShot(5000, &rewrite, [&] { rewrite.start(0); }); // after the first scan
    look.start(100);
    app.exec();

    double slowest = 0;
    bool late = false;
    for (const Rewrite& r : rewrites) {
        const QString listed =
            r.listedAfter ? QStringLiteral("listed after %1 s").arg(*r.listedAfter, 0, 'f', 1)
                          : QStringLiteral("not listed by the end");
        const QString shown =
            !r.onShow      ? QString()
            : r.shownAfter ? QStringLiteral(", on show after %1 s").arg(*r.shownAfter, 0, 'f', 1)
                           : QStringLiteral(", not on show by the end");
        std::printf("at %5.1f s: %s%s\n", r.at, qPrintable(listed), qPrintable(shown));
        // A rewrite made in the last 35 s may show after the run.
        if (r.at + kAllowedSeconds > seconds)
            continue;
        const double after = r.slowest().value_or(1e9);
        slowest = std::max(slowest, after);
        late = late || after > kAllowedSeconds;
    }
    std::printf("%lld rewrites over %d s; slowest shown after: %.1f s\n",
                qlonglong(rewrites.size()), seconds, slowest);
    return late ? 1 : 0;
}
