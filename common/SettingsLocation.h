#pragma once

#include <QString>

// Where a program keeps its settings file: next to the program, as on the
// programs' home platform, when that folder is writable; else, as for an
// installed program, in the user's configuration folder.
QString settingsFilePath(const QString& fileName);
