#include "common/RegularFile.h"

#include "common/FileDescriptor.h"
#include "common/IoError.h"
#include "common/SystemErrorText.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <atomic>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void raise(const char* what, const QString& path) {
    throw IoError(
        QStringLiteral("%1 %2: %3").arg(QString::fromUtf8(what), path, systemErrorText(errno)));
}

struct ReadRules {
    bool followLinks = true;
    bool ownedOnly = false; // by this process's user
    bool counted = true;    // by regularFilesOpened
    ReadBound bound;
    bool overBoundRaises = true; // else nothing is read
};

std::atomic<qint64> opened{0};

// The regular file at path, opened for reading; closed when none is there.
FileDescriptor openRegular(const QString& path, const ReadRules& rules, struct stat& info) {
    const QByteArray native = QFile::encodeName(path);
    const int looked =
        rules.followLinks ? ::stat(native.constData(), &info) : ::lstat(native.constData(), &info);
    if (looked != 0 || !S_ISREG(info.st_mode))
        return FileDescriptor();

    // Non-blocking, and the kind checked again on what was opened: a path
    // turned into a pipe since the look must not make the open wait for a
    // writer forever.
    const int flags =
        O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (rules.followLinks ? 0 : O_NOFOLLOW);
    FileDescriptor file(::open(native.constData(), flags));
    if (!file) {
        // Nothing there, a device without a driver, or a link not to follow.
        if (errno == ENOENT || errno == ENOTDIR || errno == ENXIO ||
            (!rules.followLinks && errno == ELOOP))
            return FileDescriptor();
        raise("Не удалось открыть файл", path);
    }
    if (::fstat(file.get(), &info) != 0)
        raise("Не удалось открыть файл", path);
    if (!S_ISREG(info.st_mode) || (rules.ownedOnly && info.st_uid != ::geteuid()))
        return FileDescriptor();
    // A regular file after all: its reads may wait, as on a slow share, rather
    // than fail for having to.
    ::fcntl(file.get(), F_SETFL, ::fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);
    return file;
}

// A bound as people read it: "64 КБ", "64 МБ".
QString sizeText(qsizetype bytes) {
    constexpr qsizetype kKilobyte = 1024, kMegabyte = kKilobyte * kKilobyte;
    if (bytes % kMegabyte == 0)
        return QStringLiteral("%1 МБ").arg(bytes / kMegabyte);
    if (bytes % kKilobyte == 0)
        return QStringLiteral("%1 КБ").arg(bytes / kKilobyte);
    return QStringLiteral("%1 байт").arg(bytes);
}

[[noreturn]] void raiseTooLarge(const QString& path, const ReadBound& bound) {
    const QString what = bound.lines >= 0
                             ? QStringLiteral("в его первых %1 не кончается строка %2")
                                   .arg(sizeText(bound.bytes))
                                   .arg(bound.lines)
                             : QStringLiteral("он больше %1").arg(sizeText(bound.bytes));
    throw FileTooLarge(QStringLiteral("Файл %1 не прочитан: %2").arg(path, what));
}

// Without a line bound one read takes a file of the size it had; a file
// that grew meanwhile takes more rounds. With one, small rounds until the
// lines are in. Never more than the byte bound is held.
std::optional<QByteArray> readOpened(const FileDescriptor& file, qsizetype size,
                                     const ReadRules& rules, const QString& path) {
    constexpr qsizetype kHeadChunk = 4096;
    const ReadBound& bound = rules.bound;
    const bool byLines = bound.lines >= 0;
    const bool bounded = bound.bytes >= 0;
    const auto overBound = [&]() -> std::optional<QByteArray> {
        if (rules.overBoundRaises)
            raiseTooLarge(path, bound);
        return std::nullopt;
    };
    if (bounded && !byLines && size > bound.bytes)
        return overBound();
    // One more than the bound, to see a file that grew past it.
    const auto capped = [&](qsizetype wanted) {
        return bounded ? std::min(wanted, bound.bytes + 1) : wanted;
    };
    QByteArray bytes(capped(byLines ? kHeadChunk : size + 1), Qt::Uninitialized);
    qsizetype filled = 0;
    qsizetype lines = 0;
    for (;;) {
        const ssize_t got =
            ::read(file.get(), bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            raise("Не удалось прочитать файл", path);
        }
        if (byLines)
            lines += QByteArrayView(bytes.constData() + filled, got).count('\n');
        filled += got;
        const bool linesIn = byLines && lines >= bound.lines;
        if (bounded && filled > bound.bytes && !linesIn)
            return overBound();
        if (got == 0 || linesIn || (!byLines && filled < bytes.size()))
            break;
        if (filled == bytes.size())
            bytes.resize(capped(bytes.size() * 2));
    }
    bytes.truncate(filled);
    return bytes;
}

std::optional<QByteArray> readWith(const QString& path, const ReadRules& rules) {
    if (path.isEmpty())
        return std::nullopt;
    struct stat info {};
    const FileDescriptor file = openRegular(path, rules, info);
    if (!file)
        return std::nullopt;
    if (rules.counted)
        opened.fetch_add(1, std::memory_order_relaxed);
    return readOpened(file, qsizetype(info.st_size), rules, path);
}

} // namespace

qint64 regularFilesOpened() { return opened.load(); }

std::optional<QByteArray> readRegularFile(const QString& path, ReadBound bound) {
    return readWith(path, {.bound = bound});
}

std::optional<QByteArray> readOwnRegularFile(const QString& path, qsizetype maxBytes) {
    return readWith(path, {.followLinks = false,
                           .ownedOnly = true,
                           .counted = false,
                           .bound = {.bytes = maxBytes},
                           .overBoundRaises = false});
}

void writeWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Cleared first, so that an error number left is the failure's own: Qt's
    // text for a failed unbuffered write is "Unknown error".
    errno = 0;
    // Unbuffered: a buffered tail would only be flushed inside commit(), which
    // does not see that flush fail and would install a cut file.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                         file.write(bytes) == bytes.size() && file.commit();
    if (!written)
        throw IoError(QStringLiteral("Не удалось записать файл %1: %2")
                          .arg(path, fileErrorText(file, errno)));
}
