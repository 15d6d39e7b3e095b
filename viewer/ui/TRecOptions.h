#pragma once

#include "common/ReadersInOrder.h"
#include "reports/ReportAuthor.h"

#include <QString>

// The viewer's settings that the settings dialog edits.
struct TRecOptions {
    QString MyPathForResult; // the results folder; empty while none is chosen
    // How many result files are read at once; set in the settings file
    // alone, as few ever need another count than the default.
    int readers = Readers::kDefault;
    ReportAuthor author; // the school and the teacher that every printed page names
    // The folder of the class files by which the statistics and the
    // comparison name who did not sit a lesson; empty: none.
    QString classesFolder;
};
