/*
 * Tells whether a path names a regular file; an empty path gives false.
 */
#include "common/FileExists.h"

#include <QFileInfo>

bool fileExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }
