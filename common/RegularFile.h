#pragma once

#include "common/IoError.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A file that holds more than a read of its kind may take: what anyone can
// put on a share (a sparse file of terabytes, a line without end) must not
// take the memory or the time it asks for.
class FileTooLarge : public IoError {
public:
    using IoError::IoError;
};

// What a line file's first lines may take: a header longer than that is
// none of ours.
inline constexpr qsizetype kFirstLinesBytes = 64 * 1024;

// How much one read may take.
struct ReadBound {
    qsizetype lines = -1; // stop once that many lines are in; -1: the whole file
    qsizetype bytes = -1; // FileTooLarge past that many bytes; -1: no bound
};

// The whole content of a regular file, links followed, read at once and the
// file closed again. Nothing when no regular file is there: a missing path,
// a folder, a pipe or a device. Those are not opened, and one that takes the
// path's place in the meantime is opened without waiting (a pipe would wait
// for a writer forever) and left. IoError when the file is there but cannot
// be opened or read.
//
// With a line bound, reading stops once that many lines are in, so that a
// header read costs the same for a file of any size; with a byte bound, a
// file (or, with a line bound, its lines) larger than that raises
// FileTooLarge before more than the bound is held.
std::optional<QByteArray> readRegularFile(const QString& path, ReadBound bound = {});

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
