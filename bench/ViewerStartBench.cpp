// The viewer from its start until the list of results is filled and the
// first result shown, on the offscreen platform, against the catalogue scan
// alone of the same tree in the same run, as the companion makes it: both
// with the page cache warm and the header cache cold, so that both do the
// same work on the disk and the figure is what the window adds. The memory
// is the viewer's after its first start in this process, once the header
// cache is written, before anything else ran.
// "./bench/run viewer-start [FOLDER [PICTURE]]" uses a generated tree of
// 100,000 results unless given a folder; with a picture file it saves the
// window as it looks a third of the way through its first scan.

#include "bench/BenchTiming.h"
#include "bench/ResultTreeGenerator.h"
#include "catalogue/ScanOutcome.h"
#include "common/FreedMemory.h"
#include "viewer/ui/TFormMain.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

constexpr int kRuns = 3;

// The resident memory of this process, from the kernel's own count.
double residentMB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// A picture of the window a third of the way through its scan.
void grabDuringScan(TFormMain& viewer, const QString& file) {
    const auto* bar = viewer.findChild<QProgressBar*>(QStringLiteral("ScanProgress"));
    if (viewer.isScanning() && bar && bar->maximum() > 0 && bar->value() > bar->maximum() / 3 &&
        !QFile::exists(file))
        viewer.grab().save(file);
}

// Starts the viewer on the folder and waits until it shows a result.
std::unique_ptr<TFormMain> startViewer(const QTemporaryDir& work, const QString& folder,
                                       const QString& grabFile = {}) {
    const QString settings = work.filePath(QStringLiteral("Quorbin.ini"));
    QFile file(settings);
    if (file.open(QIODevice::WriteOnly))
        file.write("[Form]\nWidth=1100\nHeight=700\n[MyRecOptions]\nMyPathForResult=" +
                   folder.toUtf8() + "\n");
    file.close();
    auto viewer = std::make_unique<TFormMain>(settings);
    viewer->show();
    // Waits in the event loop, as the program does, not spinning beside the
    // scan's thread.
    QEventLoop loop;
    QTimer check;
    check.callOnTimeout([&] {
        if (!grabFile.isEmpty())
            grabDuringScan(*viewer, grabFile);
        if (!viewer->isScanning() && !viewer->shownFile().isEmpty())
            loop.quit();
    });
    check.start(5);
    loop.exec();
    return viewer;
}

} // namespace

int main(int argc, char* argv[]) {
    shareOneHeap(); // as the viewer's own start does
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir work;
    QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (folder.isEmpty()) {
        folder = work.filePath(QStringLiteral("results"));
        ResultTreeGenerator::Options options;
        options.firstDay = QDate(2026, 9, 1);
        ResultTreeGenerator(options).writeTree(folder, 100000);
    }

    int run = 0;
    const auto coldCache = [&] {
        qputenv("XDG_CACHE_HOME", work.filePath(QStringLiteral("cache%1").arg(run++)).toUtf8());
    };
    coldCache();
    // A picture of the first start, if asked for.
    auto viewer = startViewer(work, folder, argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
    QThreadPool::globalInstance()->waitForDone(); // the header cache written
    const double memory = residentMB();
    TWorkFilesListKind scanned;
    const PairTiming t = bestOfAlternated(
        kRuns,
        [&] {
            coldCache();
            viewer.reset();
            viewer = startViewer(work, folder);
        },
        [&] {
            coldCache();
            scanThroughCache(scanned, folder);
        });
    std::printf("%d results; viewer start %.1f ms, scan alone %.1f ms (best of %d)\n",
                viewer->catalogue().Count(), t.subject, t.baseline, kRuns);
    std::printf("viewer memory MB: %.0f\n", memory);
    std::printf("viewer/scan ratio: %.2f\n", t.subject / t.baseline);
    return viewer->catalogue().Count() == scanned.Count() ? 0 : 1;
}
