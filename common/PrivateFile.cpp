/*
 * Makes folders and files that only their owner can use, through POSIX calls. Something already
 * there has its type and owner checked before its rights are changed, and new content goes to a
 * temporary file that takes the target's name only once complete. Failure gives false, except in
 * touchPrivateFile(), which then simply does nothing.
 */
#include "common/PrivateFile.h"

#include "common/FileDescriptor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kFolderRights = S_IRWXU;         // 0700
constexpr mode_t kFileRights = S_IRUSR | S_IWUSR; // 0600
constexpr mode_t kAllRights = S_IRWXU | S_IRWXG | S_IRWXO;

// A write may take fewer bytes than asked, so each round goes on from done. One interrupted by a
// signal is tried again; one that takes nothing counts as failure, or the loop might never end.
bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += put;
    }
    return true;
}

} // namespace

bool makePrivateFolder(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    // A folder already there (EEXIST) is no failure yet: the checks below decide whether it is the
    // user's own.
    if (!QDir().mkpath(QFileInfo(path).path()) ||
        (::mkdir(native.constData(), kFolderRights) != 0 && errno != EEXIST))
        return false;
    struct stat info {};
    if (::stat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid())
        return false;
    // Made by an earlier version with wider rights, or narrowed by the umask.
    return (info.st_mode & kAllRights) == kFolderRights ||
           ::chmod(native.constData(), kFolderRights) == 0;
}

void touchPrivateFile(const QString& path) {
    // O_NOFOLLOW makes opening a link fail, and O_NONBLOCK keeps a pipe from waiting for a writer.
    // Checks and changes then go through the descriptor, so they concern the same file even if the
    // path is replaced meanwhile.
    const FileDescriptor file(::open(QFile::encodeName(path).constData(),
                                     O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat info {};
    if (!file || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_uid != ::geteuid())
        return;
    if ((info.st_mode & kAllRights) != kFileRights)
        ::fchmod(file.get(), kFileRights);
    ::futimens(file.get(), nullptr);
}

bool replaceWithPrivateFile(const QString& path, const QByteArray& bytes) {
    const QByteArray target = QFile::encodeName(path);
    // A new name, made exclusively: never a file or link someone put there.
    QByteArray temporary = target + ".XXXXXX";
    // mkostemp writes the name it chose over the X's, so temporary then holds the name to rename
    // or unlink.
    FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file)
        return false;
    // Synced before the rename, so that a crash leaves the old file or the
    // whole new one.
    const bool written = ::fchmod(file.get(), kFileRights) == 0 && writeAll(file.get(), bytes) &&
                         ::fsync(file.get()) == 0 && file.close();
    if (written && ::rename(temporary.constData(), target.constData()) == 0)
        return true;
    ::unlink(temporary.constData());
    return false;
}
