#pragma once

#include <QString>

// Where a program keeps its settings file: next to the program, as on the
// programs' home platform, when that folder is writable; else, as for an
// installed program, in the user's configuration folder.
QString settingsFilePath(const QString& fileName);

// Where another program of the set, installed beside this one, keeps its
// settings file ("Quorbin" keeps Quorbin.ini); it is not made.
QString settingsFilePathOf(const QString& program);

// Whether a program in programFolder keeps its settings there: the folder is
// writable and is none of the system's own program folders, which the
// package manager owns even where an administrator could write to them.
bool keepsSettingsBeside(const QString& programFolder);
