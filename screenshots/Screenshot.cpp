/*
 * Carries a picture maker from launch to exit code. The run function creates the application and
 * an emptied work folder, hands the folders to the maker's callback, and removes the work folder
 * afterwards. The callback shows its windows and calls save, which lets queued events and painting
 * finish before it grabs. Failed writes travel as exceptions back to run, which prints them and
 * returns 1.
 */
#include "screenshots/Screenshot.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <stdexcept>

void Screenshot::settle(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    // Goes on for the whole time even when no event is pending, so that timers due meanwhile are
    // handled too.
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void Screenshot::save(QWidget* window, const QString& path) {
    settle();
    if (!window->grab().save(path))
        throw std::runtime_error("cannot write " + path.toStdString());
    std::printf("%s\n", qPrintable(path));
}

void Screenshot::writeText(const QString& path, const QByteArray& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

int Screenshot::run(int argc, char* argv[], void (*shoot)(const Folders& folders)) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DEMO_FOLDER OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    // A folder of a fixed name, not a random one, since paths in it show in
    // the pictures: a picture changes only when the look does.
    QDir work(QDir::temp().filePath(QStringLiteral("Дальвента")));
    // A run that was broken off leaves its files here, and the next maker would start from them.
    work.removeRecursively();
    QDir().mkpath(work.path());
    const Folders folders{QDir(QString::fromLocal8Bit(argv[1])),
                          QDir(QString::fromLocal8Bit(argv[2])), work};
    QDir().mkpath(folders.out.path());
    int exitCode = 0;
    try {
        shoot(folders);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        exitCode = 1;
    }
    work.removeRecursively();
    return exitCode;
}
