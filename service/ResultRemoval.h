#pragma once

#include <QString>

// How a result file left the results folder.
enum class Removal {
    Missing, // no file there: nothing to remove
    Trashed,
    Deleted, // for good: no trash took it
    Failed,
};

// Moves the result file into the desktop's trash where it takes the file,
// else deletes it.
Removal removeResultFile(const QString& fn);
