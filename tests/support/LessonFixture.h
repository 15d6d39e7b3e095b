#pragma once

#include "catalogue/WholeResults.h"

#include <QString>
#include <QStringList>

#include <vector>

// The results of one lesson written into a folder, small enough that their
// statistics are worked out by hand (see the .cpp): a question every student
// got right, a result asking a question twice, a question changed in another
// version, a pupil's retake as good as her first try, a tie for the most
// common wrong answer, a result whose weights sum to 0, a result of another
// lesson beside them, and a result that goes after the folder was scanned.
struct LessonFixture {
    // Writes the files under root/9А/Физика.
    explicit LessonFixture(const QString& root);

    // The result that becomes unreadable: removed after a scan found it.
    void removeLateResult() const;

    // The lesson's results as its files read back, oldest first, ties by
    // path (a, b, f, c, d), each named by its file's name: neither the late
    // result nor the other lesson's.
    static std::vector<WholeResult> results();

    QString folder;      // where the files are
    QString lateResult;  // the file removeLateResult removes
    QString firstResult; // the earliest result (of Иванов Пётр)

    static const QString kSubject;
    static const QString kTheme;
    static const QString kLesson;
};
