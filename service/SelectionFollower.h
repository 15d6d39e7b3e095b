#pragma once

#include "catalogue/AttemptChoice.h"
#include "service/BackgroundReading.h"
#include "service/ShownCatalogue.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

// A page of figures that follows the result selected in the list: it reads
// what that result is part of (its lesson, its pupil) over the results the
// list shows, counting the attempts chosen, on a worker. The same files
// counted the same are read once: again only when they change, when the
// counting does, or when the teacher asks after stopping a reading.
class SelectionFollower : public QObject {
    Q_OBJECT

public:
    // What the page reads for a selected row.
    struct Plan {
        QStringList files;  // the results read: when these change, the page reads again
        QVariant whose;     // what the figures are of, for the page's title
        bool counts = true; // the choice of attempts changes the figures
        // Reads them on a worker; none when the progress function stopped it.
        std::function<std::optional<QVariant>(Attempts counting,
                                              const BackgroundReading::Progress& progress)>
            read;
    };
    using Planner = std::function<Plan(const ShownCatalogue& shown, int row)>;

    SelectionFollower(const ShownCatalogue& shown, Planner planner, QObject* parent = nullptr);

    // Reads for the selected row unless its files are read already, being
    // read, or their reading was stopped and the teacher did not ask again.
    void follow(bool readStoppedAgain = false);
    // Which of a pupil's results count from the next follow() on.
    void count(Attempts counting) { toCount_ = counting; }
    // The teacher's stop.
    void stop() { reading_->stop(); }
    // Nothing more is read or told: the window is closing.
    void cancel() { reading_->cancel(); }
    // The next follow() reads again: the folder is read anew, or (for
    // forget(files)) some of the files followed were rewritten.
    void forget() { files_.clear(); }
    void forget(const QSet<QString>& rewritten);

signals:
    void none();
    void reading(const QVariant& whose);
    void progress(int done, int total);
    void ready(const QVariant& figures, const QVariant& whose);
    void stopped();
    void failed(const QString& message);

private:
    const ShownCatalogue& shown_;
    Planner planner_;
    BackgroundReading* reading_;
    QStringList files_; // shown, being read, or stopped
    QVariant whose_;
    Attempts counted_ = Attempts::Last;
    Attempts toCount_ = Attempts::Last;
    bool stopped_ = false; // by the teacher, or by a failure
};
