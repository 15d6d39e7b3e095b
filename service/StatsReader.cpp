/*
 * Runs the lesson statistics through the base class's background reading and emits the result as
 * finished().
 */
#include "service/StatsReader.h"

void StatsReader::read(QStringList files, Attempts counting) {
    BackgroundReading::read<LessonStats>(
        [files = std::move(files), counting](const Progress& progress) {
            return LessonStats::of(files, counting, progress);
        },
        [this](const LessonStats& stats) { emit finished(stats); });
}
