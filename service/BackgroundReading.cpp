#include "service/BackgroundReading.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

BackgroundReading::BackgroundReading(QObject* parent)
    : QObject(parent)
    , watcher_(new QFutureWatcher<std::function<void()>>(this)) {
    connect(watcher_, &QFutureWatcherBase::finished, this, &BackgroundReading::workerEnded);
}

BackgroundReading::~BackgroundReading() {
    stop_ = true;
    // Only while running: a future whose result was taken is no longer
    // valid, and waiting on it would never end.
    if (running_)
        watcher_->waitForFinished();
}

void BackgroundReading::read(Work work) {
    ++generation_;
    nextStopped_ = false;
    if (running_) {
        stop_ = true;
        next_ = std::move(work);
        return;
    }
    start(std::move(work));
}

void BackgroundReading::stop() {
    stop_ = true;
    if (next_) {
        next_.reset();
        nextStopped_ = true;
    }
}

void BackgroundReading::cancel() {
    ++generation_;
    stop_ = true;
    next_.reset();
    nextStopped_ = false;
}

void BackgroundReading::start(Work work) {
    stop_ = false;
    running_ = true;
    runningGeneration_ = generation_;
    // The worker has its own work and the flag; the reading waits for it
    // before it goes.
    watcher_->setFuture(QtConcurrent::run([this, work = std::move(work), generation = generation_] {
        return run(work, generation);
    }));
}

std::function<void()> BackgroundReading::run(const Work& work, int generation) {
    const Progress progressTold = [this, generation](int done, int total) {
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
    };
    const auto failure = [this](const QString& message) -> std::function<void()> {
        return [this, message] { emit failed(message); };
    };
    try {
        return work(progressTold);
    } catch (const std::bad_alloc&) {
        return failure(QStringLiteral("не хватило памяти"));
    } catch (const std::exception& error) {
        return failure(QString::fromUtf8(error.what()));
    } catch (...) {
        return failure(QStringLiteral("непредвиденная ошибка"));
    }
}

void BackgroundReading::workerEnded() {
    running_ = false;
    const std::function<void()> tell = watcher_->future().takeResult();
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
    if (tell)
        tell();
    else
        emit stopped();
}
