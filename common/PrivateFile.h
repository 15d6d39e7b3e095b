#pragma once

#include <QByteArray>
#include <QString>

// Files only their user may read: what a program keeps of pupils' names and
// marks outside the folders a teacher chose (a cache) must not be open to the
// other users of a school's shared computer.

// The folder at path, its parents made as needed, with rights for its owner
// alone: made so, or narrowed to them where the user owns it already. False
// when there is no folder of the user's at path.
bool makePrivateFolder(const QString& path);

// Marks the user's own regular file at path used now, and narrows its rights
// to the user's alone where they were wider (a file an earlier version left
// open to all). A link or anything else there is left alone.
void touchPrivateFile(const QString& path);

// Replaces whatever stands at path (a file, a link, a pipe) with a regular
// file of bytes that only the user may read and write: written whole into a
// new file beside it, synced, and renamed over path, so that a link there is
// replaced, never written through. False when that fails (a folder at path, a
// full disk), and then path is left as it was.
bool replaceWithPrivateFile(const QString& path, const QByteArray& bytes);
