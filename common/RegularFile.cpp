#include "common/RegularFile.h"

#include "common/IoError.h"

#include <QFile>
#include <QSaveFile>

#include <atomic>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void raise(const char* what, const QString& path) {
    throw IoError(
        QStringLiteral("%1 %2: %3")
            .arg(QString::fromUtf8(what), path, QString::fromLocal8Bit(std::strerror(errno))));
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : fd_(fd) {}
    ~FileDescriptor() { ::close(fd_); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

std::atomic<qint64> opened{0};

} // namespace

qint64 regularFilesOpened() { return opened.load(); }

std::optional<QByteArray> readRegularFile(const QString& path, qsizetype lineLimit) {
    if (path.isEmpty())
        return std::nullopt;
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;

    // Non-blocking, and the kind checked again on what was opened: a path
    // turned into a pipe since the look must not make the open wait for a
    // writer forever.
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR || errno == ENXIO)
            return std::nullopt; // nothing there, or a device without a driver
        raise("Не удалось открыть файл", path);
    }
    const FileDescriptor file(fd);
    opened.fetch_add(1, std::memory_order_relaxed);
    if (::fstat(fd, &info) != 0)
        raise("Не удалось открыть файл", path);
    if (!S_ISREG(info.st_mode))
        return std::nullopt;
    // A regular file after all: its reads may wait, as on a slow share, rather
    // than fail for having to.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);

    // Without a limit one read takes a file of the size it had; a file that
    // grew meanwhile takes more rounds. With one, small rounds until the
    // lines are in.
    constexpr qsizetype kHeadChunk = 4096;
    const bool limited = lineLimit >= 0;
    QByteArray bytes(limited ? kHeadChunk : qsizetype(info.st_size) + 1, Qt::Uninitialized);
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
        if (limited)
            lines += QByteArrayView(bytes.constData() + filled, got).count('\n');
        filled += got;
        if (got == 0 || (limited && lines >= lineLimit) || (!limited && filled < bytes.size()))
            break;
        if (filled == bytes.size())
            bytes.resize(bytes.size() * 2);
    }
    bytes.truncate(filled);
    return bytes;
}

void writeWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered: a buffered tail would only be flushed inside commit(), which
    // does not see that flush fail and would install a cut file.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                         file.write(bytes) == bytes.size() && file.commit();
    if (!written)
        throw IoError(
            QStringLiteral("Не удалось записать файл %1: %2").arg(path, file.errorString()));
}
