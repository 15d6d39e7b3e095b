#include "screenshots/Screenshot.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>
#include <stdexcept>

void Screenshot::settle(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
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
    QTemporaryDir work;
    const Folders folders{QDir(QString::fromLocal8Bit(argv[1])),
                          QDir(QString::fromLocal8Bit(argv[2])), QDir(work.path())};
    QDir().mkpath(folders.out.path());
    try {
        shoot(folders);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
