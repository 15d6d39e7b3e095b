#pragma once

#include "catalogue/LessonStats.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <optional>

template <typename T> class QFutureWatcher;

// Reads the results of a lesson for its statistics on a worker, one reading
// at a time. A new reading or a cancel makes the one under way old: it is
// stopped, and its progress and figures are dropped, however late they come.
// A reading asked for while another ends waits for it; a stop reaches it
// there too.
class StatsReader : public QObject {
    Q_OBJECT

public:
    explicit StatsReader(QObject* parent = nullptr);
    // Stops the reading under way and waits for its worker.
    ~StatsReader() override;

    // Reads the files, in their order, after the reading under way ends,
    // counting the results the choice of attempts takes.
    void read(QStringList files, Attempts counting = Attempts::All);
    // The teacher's stop: the reading last asked for ends without figures,
    // whether it runs or waits, and says so.
    void stop();
    // No reading is wanted any more; nothing more is told.
    void cancel();

signals:
    void progress(int done, int total);
    void finished(const LessonStats& stats);
    void stopped();

private:
    struct Reading {
        QStringList files;
        Attempts counting = Attempts::All;
    };

    void start(Reading reading);
    void workerEnded();

    QFutureWatcher<LessonStats>* watcher_;
    std::atomic_bool stop_ = false;
    int generation_ = 0;        // of the latest reading asked for
    int runningGeneration_ = 0; // of the reading the worker does
    bool running_ = false;
    std::optional<Reading> next_; // waits for the worker to end
    bool nextStopped_ = false;    // the teacher stopped it while it waited
};
