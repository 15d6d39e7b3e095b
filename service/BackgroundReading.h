#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <optional>

template <typename T> class QFutureWatcher;

// Reads results on a worker, one reading at a time, for a page of figures.
// A new reading or a cancel makes the one under way old: it is stopped,
// and its progress and figures are dropped, however late they come. A
// reading asked for while another ends waits for it; a stop reaches it
// there too. Whatever the work throws ends the reading as failed, with its
// message; it never reaches the window's thread.
class BackgroundReading : public QObject {
    Q_OBJECT

public:
    // Told after each file read with how many are read of how many; false
    // stops the reading.
    using Progress = std::function<bool(int done, int total)>;
    // What a reading does on the worker: it gives what tells its figures on
    // the window's thread, or nothing when it was stopped.
    using Work = std::function<std::function<void()>(const Progress&)>;

    explicit BackgroundReading(QObject* parent = nullptr);
    // Stops the reading under way and waits for its worker.
    ~BackgroundReading() override;

    // Does the work after the reading under way ends.
    void read(Work work);
    // A reading whose figures say whether it was stopped; done() is given
    // them when it was not, and only when it is still the one asked for.
    template <typename Figures>
    void read(std::function<Figures(const Progress&)> work,
              std::function<void(const Figures&)> done) {
        read([work = std::move(work),
              done = std::move(done)](const Progress& progress) -> std::function<void()> {
            Figures figures = work(progress);
            if (figures.stopped)
                return {};
            return [done, figures = std::move(figures)] { done(figures); };
        });
    }
    // The teacher's stop: the reading last asked for ends without figures,
    // whether it runs or waits, and says so.
    void stop();
    // No reading is wanted any more; nothing more is told.
    void cancel();

signals:
    void progress(int done, int total);
    void stopped();
    void failed(const QString& message);

private:
    void start(Work work);
    // The work done on the worker, whatever it throws caught.
    std::function<void()> run(const Work& work, int generation);
    void workerEnded();

    QFutureWatcher<std::function<void()>>* watcher_;
    std::atomic_bool stop_ = false;
    int generation_ = 0;        // of the latest reading asked for
    int runningGeneration_ = 0; // of the reading the worker does
    bool running_ = false;
    std::optional<Work> next_; // waits for the worker to end
    bool nextStopped_ = false; // the teacher stopped it while it waited
};
