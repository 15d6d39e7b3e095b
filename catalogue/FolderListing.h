#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Appends to list the full path of every entry directly in the folder whose
// name ends in ext, letter case included ("B.RSL" is no ".rsl"). Regular
// files and folders count, links followed; pipes and devices never do.
// Nothing happens without a list or for a path that is no folder. False when
// the folder could not be listed whole: it failed to open, or its listing
// broke off. A folder the user may not open is no failure: it is passed over.
bool AllFilesInDirToSL(const QString& path, const QString& ext, QStringList* list);

// Empties list, then appends the matching entries of every folder below path
// at any depth, depth first, a folder's entries before those of the folders
// inside it; not those of path itself. A folder reached twice through links
// is entered once. A missing folder is reported and leaves list as it was.
// False when the list may lack files: a missing folder, or one below that
// could not be listed whole, whether reported or passed over in silence (as
// AllFilesInDirToSL counts them), or goOn, asked before each folder, said
// no.
bool AllFilesByPathToSL(const QString& path, const QString& ext, QStringList* list,
                        const std::function<bool()>& goOn = {});

// The message of a listing that failed part-way, naming where it came from.
QString listingProblemMessage(const QString& where, const QString& path);
