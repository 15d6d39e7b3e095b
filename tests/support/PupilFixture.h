#pragma once

#include <QString>

// A pupil's results over several months written into a folder, small enough
// that the card's figures are worked out by hand (see the .cpp): two
// subjects, a result without points, two results at the same minute, and
// namesakes in other classes beside them.
struct PupilFixture {
    // Writes the files under root/<class>/<subject>.
    explicit PupilFixture(const QString& root);

    QString algebra; // root/7Б/Алгебра
    QString physics; // root/7Б/Физика

    static const QString kClass;  // "7"
    static const QString kLetter; // "Б"
    static const QString kName;   // "Котов Илья"
};
