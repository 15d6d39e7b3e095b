#include "service/StatsReader.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

StatsReader::StatsReader(QObject* parent)
    : QObject(parent)
    , watcher_(new QFutureWatcher<LessonStats>(this)) {
    connect(watcher_, &QFutureWatcherBase::finished, this, &StatsReader::workerEnded);
}

StatsReader::~StatsReader() {
    stop_ = true;
    // Only while running: a future whose result was taken is no longer
    // valid, and waiting on it would never end.
    if (running_)
        watcher_->waitForFinished();
}

void StatsReader::read(QStringList files, Attempts counting) {
    ++generation_;
    nextStopped_ = false;
    Reading reading{std::move(files), counting};
    if (running_) {
        stop_ = true;
        next_ = std::move(reading);
        return;
    }
    start(std::move(reading));
}

void StatsReader::stop() {
    stop_ = true;
    if (next_) {
        next_.reset();
        nextStopped_ = true;
    }
}

void StatsReader::cancel() {
    ++generation_;
    stop_ = true;
    next_.reset();
    nextStopped_ = false;
}

void StatsReader::start(Reading reading) {
    stop_ = false;
    running_ = true;
    runningGeneration_ = generation_;
    // The worker has its own list of files and the flag; the reader waits
    // for it before it goes.
    watcher_->setFuture(
        QtConcurrent::run([this, reading = std::move(reading), generation = generation_] {
            return LessonStats::of(
                reading.files, reading.counting, [this, generation](int done, int total) {
                    constexpr int kShowEvery = 16; // files; the bar needs no more
                    if (done % kShowEvery == 0 || done == total)
                        QMetaObject::invokeMethod(
                            this,
                            [this, generation, done, total] {
                                if (generation == generation_)
                                    emit progress(done, total);
                            },
                            Qt::QueuedConnection);
                    return !stop_.load();
                });
        }));
}

void StatsReader::workerEnded() {
    running_ = false;
    const LessonStats stats = watcher_->future().takeResult();
    if (next_) {
        start(*std::exchange(next_, std::nullopt));
        return;
    }
    if (runningGeneration_ != generation_) {
        // Cancelled, or the reading asked for after it stopped before it began.
        if (std::exchange(nextStopped_, false))
            emit stopped();
        return;
    }
    if (stats.stopped)
        emit stopped();
    else
        emit finished(stats);
}
