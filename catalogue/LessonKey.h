#pragma once

#include "catalogue/TWorkFilesRec.h"

#include <QHashFunctions>
#include <QString>

// What makes results one lesson: subject, section and lesson, folded (see
// FoldedText), so that results spelling a lesson "Математика" and
// "математика" are one lesson, as the filters find them together.
struct LessonKey {
    QString subject;
    QString theme;
    QString lesson;

    static LessonKey of(const TWorkFilesRec& r);
    // The lesson as typed, by a user or a caller.
    static LessonKey of(const QString& subject, const QString& theme, const QString& lesson);

    // Whether the record is of this lesson; quicker than comparing its key.
    bool matches(const TWorkFilesRec& r) const;

    bool operator==(const LessonKey&) const = default;
};

inline size_t qHash(const LessonKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.subject, key.theme, key.lesson);
}
