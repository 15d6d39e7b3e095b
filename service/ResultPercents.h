#pragma once

#include "catalogue/TWorkFilesList.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class BackgroundReading;

// The percents of the points of results, which the catalogue does not hold,
// for the journal's best attempts: read whole on a worker, and kept by file
// and time, so that a result is read once while it stays the same.
class ResultPercents : public QObject {
    Q_OBJECT

public:
    // A result to read: its file and the time its record gives it.
    struct Wanted {
        QString file;
        double when = 0;
    };

    explicit ResultPercents(QObject* parent = nullptr);

    // The result's percent once read; inside it none when the result has no
    // points or could not be read, so that it never beats one with a
    // percent. Nothing while it is not read.
    std::optional<std::optional<double>> of(const TWorkFilesRec& r) const;
    // The percent of a catalogue record's result as figures ask it: none
    // while it is not read, and then the result is added to unread.
    std::function<std::optional<double>(int)> lookup(const TWorkFilesList& catalogue,
                                                     QList<Wanted>* unread) const;
    // Reads the results, dropping a reading under way; ready() when they are
    // known.
    void read(const QList<Wanted>& results);
    // No reading is wanted any more.
    void cancel();
    // The files changed: what was read of them is no longer known. True when
    // something was.
    bool forget(const QStringList& files);

signals:
    void progress(int done, int total);
    void ready();

private:
    struct Known {
        double when = 0;
        std::optional<double> percent;
    };

    BackgroundReading* reading_;
    QHash<QString, Known> known_;
};
