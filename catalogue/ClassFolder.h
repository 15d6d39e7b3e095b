#pragma once

#include "catalogue/ClassList.h"

#include <QString>

#include <optional>
#include <vector>

// The class files a school keeps in one folder: whose pupils did not sit a
// test is told by them. A file belongs to the class its own class number
// and letter name, whatever the file is called.
class ClassFolder {
public:
    // The class files (*.cls) directly in folder, by file name. IoError
    // naming the folder when it is not there, or a file that cannot be
    // read: a class without its list would pass for one without absentees.
    static ClassFolder read(const QString& folder);
    // The same for a window, which shows its figures without the lists
    // when they cannot be had: none, with why in failure, when the folder
    // or a file cannot be read or two files are of one class.
    static std::optional<ClassFolder> readOrTell(const QString& folder, QString* failure);

    // When two files are of one class, what to tell: both files named;
    // else empty. The figures are not made then, as either list could be
    // the one meant.
    QString clash() const;
    // The list of the class, as ClassList compares classes; none when the
    // folder has no file of it.
    const ClassList* of(const AnsiString& MyClass, const AnsiString& letter) const;
    const std::vector<ClassList>& lists() const { return lists_; }

private:
    std::vector<ClassList> lists_;
};
