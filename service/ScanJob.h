#pragma once

#include "catalogue/HeaderCache.h"
#include "catalogue/ScanOutcome.h"

#include <QFuture>
#include <QObject>

#include <atomic>
#include <optional>

template <typename T> class QFutureWatcher;

// One reading of a results folder through the header cache on a worker
// thread: it hears a stop before every file, tells its progress on this
// object's thread, and hands its outcome back whole once it has ended.
class ScanJob : public QObject {
    Q_OBJECT

public:
    struct Result {
        ScanOutcome outcome;
        // A file stamped at the reading's end, as the job was asked.
        QString watchedFile;
        std::optional<HeaderCache::Stamp> watchedStamp;
        // What stopped the reading before it could say what it found (a
        // cache that ran the memory out); the outcome is then empty.
        QString failure;
    };

    explicit ScanJob(QObject* parent = nullptr);
    // Stops the reading under way and waits for its worker.
    ~ScanJob() override;

    // Reads the folder once after has ended (the cache's last save, which
    // it reads); the wall clock is read from the worker.
    void start(const QString& folder, HeaderCache::Clock clock, const QString& watchedFile,
               QFuture<void> after);
    void stop() { stop_ = true; }
    bool isRunning() const { return running_; }
    // The reading under way or just ended was asked to stop.
    bool stopAsked() const { return stop_; }
    // What the reading found, once finished() has been told.
    Result take();

signals:
    void progress(int done, int total);
    void finished();

private:
    QFutureWatcher<Result>* watcher_;
    std::atomic_bool stop_ = false;
    bool running_ = false;
};
