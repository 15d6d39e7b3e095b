#pragma once

#include <QString>

// True for a regular file, links followed. A folder, a pipe or a device is no
// file to read: opening a pipe would wait for a writer forever.
bool fileExists(const QString& path);
