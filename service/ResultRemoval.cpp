#include "service/ResultRemoval.h"

#include "common/FileExists.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

Removal removeResultFile(const QString& fn) {
    if (!fileExists(fn))
        return Removal::Missing;
    // The home trash lives in the user's data folder; without that folder
    // Qt 6.4 "trashes" into the working folder instead.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    QString inTrash;
    if (QFile::moveToTrash(fn, &inTrash)) {
        if (QDir::isAbsolutePath(inTrash))
            return Removal::Trashed;
        // Moved somewhere that is no trash: gone for good, as asked.
        return QFile::remove(inTrash) ? Removal::Deleted : Removal::Failed;
    }
    // Some shares delete for good and still say the trash failed.
    return QFile::remove(fn) || !QFileInfo::exists(fn) ? Removal::Deleted : Removal::Failed;
}
