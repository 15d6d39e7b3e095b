#pragma once

#include "catalogue/TWorkFilesListKind.h"
#include "formats/TRezultListsKind.h"

#include <QDate>
#include <QRandomGenerator>
#include <QString>

// Makes believable results of a school: classes with letters and Russian
// student names, subjects with their sections, lessons and questions, the
// students' answers, and marks that fit the counts.
class ResultTreeGenerator {
public:
    struct Options {
        int questionsMin = 10;
        int questionsMax = 30;
        QDate firstDay; // tests are dated from this day
        int days = 240; // over this many days, school hours only
        quint32 seed = 2026;
    };

    explicit ResultTreeGenerator(const Options& options);

    // Writes count result files in Windows-1251 into a tree of folders, one
    // per class and subject ("9Б/Физика/..."); returns the paths written.
    QStringList writeTree(const QString& root, int count);

    // Writes count results of one lesson, drawn once, into such a tree: the
    // files a statistics page of that lesson reads.
    QStringList writeLesson(const QString& root, int count);

    // Writes the results of the parallel 8 "А", "Б" and "В" on the same two
    // lessons: every pupil sits each once, the weakest few twice, and the
    // questions run from one nearly all get right to one most get wrong; "А"
    // is the strongest class, "Б" the weakest. Always the same files for a
    // seed, each class's whatever the others; numbered from 201, 301 and 101,
    // clear of writeTree's in a demo folder.
    QStringList writeClassLessons(const QString& root);

    // Writes the class file of 8 "В" as its teacher keeps it: the pupils of
    // writeClassLessons and two who have no results, by surname, with
    // passwords and personal folders. Always the same file for a seed.
    void writeClassFile(const QString& path) const;

    // One result as a testing station would write it.
    void makeResult(TRezultListsKind& result);

    // Catalogue records as a scan of such a tree would give them.
    void fillCatalogue(TWorkFilesListKind& list, int count);

private:
    struct Pupil;
    const Pupil& pickPupil();
    QDateTime pickDateTime();
    // Indexes into the bank of subjects and their lessons.
    void fillResult(TRezultListsKind& result, const Pupil& pupil, int subject, int lesson);
    static QString saveInTree(const QString& root, const TRezultListsKind& result, int number);

    Options options_;
    QRandomGenerator random_;
};
