#pragma once

#include <QString>

class IniFile;

// Whose report a printed page is: the school and the teacher every page
// names in its head. Kept in the viewer's settings file, which the
// companion reads too.
struct ReportAuthor {
    QString school;
    QString teacher;

    static ReportAuthor read(const IniFile& ini);
    // Writes those given; none leaves the file without them.
    void write(IniFile& ini) const;
    // The settings of the viewer of this user, none when it has none: the
    // viewer's settings file beside this program, or the installed viewer's.
    static ReportAuthor ofViewer();
};
