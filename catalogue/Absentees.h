#pragma once

#include "catalogue/ClassFolder.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Who did not sit a lesson, as the class files a school keeps tell it: the
// pupils of each class's list without a counted result of the lesson, a
// name being the pupil's when the two read alike (ClassList::key). Only the
// classes with counted results are told of; one without a list tells
// nobody, rather than passing for a class where every pupil sat it. Which
// attempts count changes none of it: a pupil who sat it has a counted
// result whatever the choice.
struct Absentees {
    // A pupil of a class: whose a counted result is, or one of a list.
    struct Pupil {
        AnsiString MyClass;
        AnsiString MyClassLitera;
        AnsiString FIO;
    };
    // A class with counted results.
    struct Class {
        AnsiString MyClass; // as its first counted result names it
        AnsiString MyClassLitera;
        std::optional<int> listed;      // pupils of its list; none: the folder has none of it
        std::vector<AnsiString> absent; // of its list without a counted result, in its order
    };

    bool listsRead = false;     // class lists were given, and read
    std::vector<Class> classes; // by class number as a number, then letter
    // Why the lists could not be read: a folder or a file that cannot be,
    // or two files of one class. The figures stand without absentees then.
    QString failure;

    // The classes of the pupils who sat, each with who of its list did not.
    static Absentees of(const ClassFolder& lists, const std::vector<Pupil>& sat);
    // The same by the lists of the folder; nothing told for no folder, and
    // the failure when they cannot be read.
    static Absentees ofFolder(const QString& folder, const std::vector<Pupil>& sat);

    // Over the classes that have a list; none when none has.
    std::optional<int> listed() const;
    std::optional<int> missed() const;
    // Every listed pupil who did not sit, class by class.
    std::vector<Pupil> absent() const;
    // The classes with counted results but no list, "8Б".
    QStringList unlisted() const;
    // What is told of the class of that number and letter, as the lists
    // compare classes: the class alone.
    Absentees ofClass(const AnsiString& MyClass, const AnsiString& letter) const;

    // "8Б", as reports name a class.
    static QString className(const AnsiString& MyClass, const AnsiString& letter);
};
