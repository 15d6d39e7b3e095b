#pragma once

#include "catalogue/WholeResults.h"

#include <QString>

#include <vector>

// A pupil's results over several months written into a folder, small enough
// that the card's figures are worked out by hand (see the .cpp): two
// subjects, a result without points, two results at the same minute, and
// namesakes in other classes beside them.
struct PupilFixture {
    // Writes the files under root/<class>/<subject>.
    explicit PupilFixture(const QString& root);

    // His results as their files read back, oldest first, ties by path,
    // each named by its path under the root ("7Б/Алгебра/k1.rsl").
    static std::vector<WholeResult> results();

    QString algebra; // root/7Б/Алгебра
    QString physics; // root/7Б/Физика

    static const QString kClass;  // "7"
    static const QString kLetter; // "Б"
    static const QString kName;   // "Котов Илья"
};
