#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The whole content of a regular file, links followed, read at once and the
// file closed again. Nothing when no regular file is there: a missing path,
// a folder, a pipe or a device. Those are not opened, and one that takes the
// path's place in the meantime is opened without waiting (a pipe would wait
// for a writer forever) and left. IoError when the file is there but cannot
// be opened or read.
//
// With a line limit, reading stops once that many lines are in, so that a
// header read costs the same for a file of any size.
std::optional<QByteArray> readRegularFile(const QString& path, qsizetype lineLimit = -1);

// The same for a file this program keeps for the user where others might put
// something first (a cache): nothing as well when a link stands at path (what
// it names is not read), when the file is another user's, or when it holds
// more than maxBytes, so that nothing put there makes the read wait or take
// more memory than the bound. Not counted by regularFilesOpened.
std::optional<QByteArray> readOwnRegularFile(const QString& path, qsizetype maxBytes);

// How many files readRegularFile has opened in this process: what a scan
// through a cache saves is counted by it.
qint64 regularFilesOpened();

// Replaces the file at path with bytes, whole or not at all: IoError when
// that fails, and then the earlier file stays as it was.
void writeWholeFile(const QString& path, const QByteArray& bytes);
