#pragma once

#include "catalogue/LessonStats.h"
#include "service/BackgroundReading.h"

#include <QStringList>

// Reads the results of a lesson for its statistics on a worker, as a
// background reading does.
class StatsReader : public BackgroundReading {
    Q_OBJECT

public:
    using BackgroundReading::BackgroundReading;

    // Reads the files, in their order, after the reading under way ends,
    // counting the results the choice of attempts takes.
    void read(QStringList files, Attempts counting = Attempts::All);

signals:
    void finished(const LessonStats& stats);
};
