#pragma once

#include <QString>

// A lesson as people name it: subject, section and lesson title.
struct LessonName {
    QString subject;
    QString theme;
    QString lesson;
};
