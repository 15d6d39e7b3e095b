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

    // Writes the second term of the same parallel in two more subjects,
    // Химия and Русский язык, from 09.11.2026 to 17.12.2026: in each, three
    // quizzes with a mark, a training test taken by whoever chose to, some
    // twice, and a test paper at the term's end. A few pupils miss a lesson,
    // one was ill for a week; a pupil marked 2 sits it again the next day,
    // as does one away on a test paper's day. Always the same files for a
    // seed, numbered from 1001, 2001 and 3001 for "В", "А" and "Б", clear of
    // writeClassLessons' and writeTree's.
    QStringList writeTermLessons(const QString& root);

    // The texts of writeTermLessons' lessons that Windows-1251 lacks a
    // character of, which a station would write as "?"; none when the bank is
    // right.
    static QStringList termTextsOutsideCodePage();

    // Writes the class file of 8 "В" as its teacher keeps it: the pupils of
    // writeClassLessons and two who have no results, by surname, with
    // passwords and personal folders. Always the same file for a seed.
    void writeClassFile(const QString& path) const;

    // Writes such a class file of each class of the parallel into the folder,
    // named as the class ("8А.cls"), each with pupils who have sat nothing
    // yet; 8 "В"'s as writeClassFile writes it. Returns the paths written.
    QStringList writeClassFiles(const QString& folder) const;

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

    Options options_;
    QRandomGenerator random_;
};
