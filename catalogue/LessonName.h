#pragma once

#include <QString>

// A lesson as a person names it: its subject, section and title, as the
// figures of the lesson are headed and exported.
struct LessonName {
    QString subject;
    QString theme;
    QString lesson;
};
