#include "service/ScanJob.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

ScanJob::ScanJob(QObject* parent)
    : QObject(parent)
    , watcher_(new QFutureWatcher<Result>(this)) {
    connect(watcher_, &QFutureWatcherBase::finished, this, [this] {
        running_ = false;
        emit finished();
    });
}

ScanJob::~ScanJob() {
    stop_ = true;
    // Only while running: a future whose result was taken is no longer
    // valid, and waiting on it would never end.
    if (running_)
        watcher_->waitForFinished();
}

void ScanJob::start(const QString& folder, HeaderCache::Clock clock, const QString& watchedFile,
                    QFuture<void> after) {
    stop_ = false;
    running_ = true;
    // The worker uses only what it is given and this object, which waits
    // for it before it goes.
    watcher_->setFuture(QtConcurrent::run([this, folder, clock, watchedFile, after]() mutable {
        Result result;
        const auto progressTold = [this](int done, int total) {
            constexpr int kTellEvery = 64; // files; a bar needs no more
            if (total > 0 && done % kTellEvery == 0)
                QMetaObject::invokeMethod(
                    this, [this, done, total] { emit progress(done, total); },
                    Qt::QueuedConnection);
            return !stop_.load();
        };
        // Nothing thrown may cross the worker's end into the event loop.
        try {
            after.waitForFinished();
            result.outcome = scanKeepingMessages(folder, progressTold, clock);
            result.watchedFile = watchedFile;
            if (!watchedFile.isEmpty())
                result.watchedStamp = HeaderCache::stampOf(watchedFile);
        } catch (const std::exception& error) {
            result.outcome = {};
            result.failure = QString::fromLocal8Bit(error.what());
        }
        return result;
    }));
}

ScanJob::Result ScanJob::take() { return watcher_->future().takeResult(); }
