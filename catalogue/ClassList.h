#pragma once

#include "formats/TMyClassTable.h"

#include <QSet>
#include <QString>

#include <vector>

// The pupils of a class file as the journal lists them beside the results.
// A name in the results is the pupil's when the two read alike: blanks at
// the ends and doubled ones inside left out, letter case ignored, "ё" taken
// for "е", since a pupil types the name at the testing station.
class ClassList {
public:
    // How the journal orders the pupils of the list.
    enum class Order { File, Name };

    AnsiString MyClass;
    AnsiString MyClassLitera;
    // In the file's order, without the blanks left out; of names that read
    // alike the first one, as the results cannot tell such pupils apart.
    std::vector<AnsiString> names;
    // The names the file gives more than once, each once: their pupils share
    // a row, which the journal has to say.
    std::vector<AnsiString> repeated;
    QString file; // where it was read from; empty when made from a table

    static ClassList of(const TMyClassTable& table);
    // The class file at path; IoError naming it when it is missing, is no
    // class file or is damaged (its line count does not match), as a list
    // cut short would pass its missing pupils off as absent.
    static ClassList read(const QString& path);

    // A name or class text as the list compares it.
    static QString key(const AnsiString& text);
    // Whether a result's class and letter are the list's.
    bool isOfClass(const AnsiString& myClass, const AnsiString& letter) const;
    // The listed pupils whose name is not among those who wrote (names as
    // key() gives them), in the list's order: who did not sit the test.
    std::vector<AnsiString> absentFrom(const QSet<QString>& wrote) const;
    // "8В", as reports name a class.
    QString className() const;
    // What the journal says of the repeated names; empty when there are none.
    QString repeatedNote() const;
};
