#pragma once

#include <QString>

class QFileDevice;

// A system error as a user reads it: in Russian for the everyday ones (no
// such file or folder, access denied, a full disk, a file system mounted
// read-only and a few more), in the system's own words for any other.
QString systemErrorText(int error);

// Why a file operation failed: the error number it left (errno, cleared
// before the operation) where there is one, else the device's own text,
// Qt's, which names failures that no system call made.
QString fileErrorText(const QFileDevice& file, int error);
