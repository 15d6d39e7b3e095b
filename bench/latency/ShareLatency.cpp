// Preloaded into a program (LD_PRELOAD), makes one folder as slow as a
// network share: every call below that reaches the folder or a file in it
// sleeps a fixed time on the calling thread, as a request to a server and its
// answer would take. Calls on different threads sleep together, as a share
// answers many requests at once. Driven by the environment:
//   DALVENTA_LATENCY_FOLDER     the folder; unset, nothing sleeps
//   DALVENTA_LATENCY_US         microseconds a call sleeps, 2000 unless set;
//                               0 counts the calls without sleeping
//   DALVENTA_LATENCY_DIR_BATCH  folder entries one round trip fetches, 128
//   DALVENTA_LATENCY_COUNTS     a file that gets "name count" lines at exit:
//                               the calls that slept, by function
//
// In the folder: a path that is the folder or begins with it and a slash, as
// spelled (links are not resolved, ".." is not folded); a relative path is
// taken from the working folder or from the descriptor it is relative to. A
// descriptor opened by such a path is in it until it is closed.
//
// One round trip each: open, open64, openat, openat64, stat, stat64, lstat,
// lstat64, fstatat, fstatat64, statx and opendir on a path in the folder;
// fstat, fstat64, fdopendir, read, pread and pread64 on a descriptor in it.
// glibc has no newfstatat of its own (it is the system call under stat and
// fstat), nor do the scan's programs link its old __xstat names. glibc's
// readdir fetches entries in batches with getdents64, a system call with no
// function to wrap, so readdir and readdir64 sleep on the calls that fetch:
// the first after opening, the one after every BATCH entries, and the one
// that finds the end, which a share too answers with an empty batch. A share
// answers a folder query with 16 to 64 KiB, 100 to 400 entries of result
// files' names; 128 is at the slow end.
//
// Not slowed: close and closedir, which a share's client sends without
// holding the program (Linux's cifs even defers them), fcntl, which stays on
// the client, and a path that reaches the folder through a link or "..". A
// descriptor copied with dup, and one numbered 65536 or above, is not
// followed.
//
// Everything the wrappers keep is of fixed size, allocated by none of them; a
// call made before the environment is read, from another library's start,
// passes through unslowed.

// The 64-bit names are wrapped besides the plain ones, and open is wrapped
// itself: the headers must turn none of them into another or inline them.
#undef _FILE_OFFSET_BITS
#undef _FORTIFY_SOURCE

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

enum Call {
    Open,
    Open64,
    Openat,
    Openat64,
    Stat,
    Stat64,
    Lstat,
    Lstat64,
    Fstat,
    Fstat64,
    Fstatat,
    Fstatat64,
    Statx,
    Opendir,
    Fdopendir,
    Readdir,
    Readdir64,
    Read,
    Pread,
    Pread64,
    kCalls
};

constexpr const char* kNames[kCalls] = {"open",    "open64",    "openat",  "openat64", "stat",
                                        "stat64",  "lstat",     "lstat64", "fstat",    "fstat64",
                                        "fstatat", "fstatat64", "statx",   "opendir",  "fdopendir",
                                        "readdir", "readdir64", "read",    "pread",    "pread64"};

std::atomic<long> slept[kCalls];

// Set once by start(), before active.
char folder[PATH_MAX];
size_t folderLength = 0;
timespec delay{};
unsigned long dirBatch = 128;
std::atomic<bool> active{false};

constexpr int kDescriptors = 1 << 16;
std::atomic<bool> inFolder[kDescriptors];
// Entries readdir has given of the folder open on the descriptor.
std::atomic<unsigned long> entriesRead[kDescriptors];

template <typename Function> Function nextOf(Function, const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool isActive() { return active.load(std::memory_order_acquire); }

bool tracked(int fd) {
    return fd >= 0 && fd < kDescriptors && inFolder[fd].load(std::memory_order_relaxed);
}

// Also clears what an earlier descriptor of the number left, should its
// close have gone past these wrappers.
void remember(int fd, bool in) {
    if (fd < 0 || fd >= kDescriptors)
        return;
    entriesRead[fd].store(0, std::memory_order_relaxed);
    inFolder[fd].store(in, std::memory_order_relaxed);
}

void roundTrip(Call call) {
    slept[call].fetch_add(1, std::memory_order_relaxed);
    const int saved = errno;
    timespec left = delay;
    while ((left.tv_sec != 0 || left.tv_nsec != 0) &&
           clock_nanosleep(CLOCK_MONOTONIC, 0, &left, &left) == EINTR) {
    }
    errno = saved;
}

bool startsWithFolder(const char* path) {
    return std::strncmp(path, folder, folderLength) == 0 &&
           (path[folderLength] == '/' || path[folderLength] == '\0');
}

// Whether path, relative to dirfd as the *at functions take it, lies in the
// folder.
bool inFolderPath(int dirfd, const char* path) {
    if (!path || !isActive())
        return false;
    if (path[0] == '/')
        return startsWithFolder(path);
    if (tracked(dirfd))
        return true;
    char base[PATH_MAX];
    if (dirfd == AT_FDCWD) {
        if (!getcwd(base, sizeof base))
            return false;
    } else {
        char link[32];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
        const ssize_t length = readlink(link, base, sizeof base - 1);
        if (length < 0)
            return false;
        base[length] = '\0';
    }
    char full[2 * PATH_MAX];
    const int length = std::snprintf(full, sizeof full, "%s/%s", base, path);
    return length > 0 && size_t(length) < sizeof full && startsWithFolder(full);
}

// For the *at functions: an empty path with AT_EMPTY_PATH is dirfd itself.
bool atInFolder(int dirfd, const char* path, int flags) {
    if ((flags & AT_EMPTY_PATH) != 0 && path && path[0] == '\0')
        return tracked(dirfd);
    return inFolderPath(dirfd, path);
}

bool needsMode(int flags) { return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE; }

template <typename Opener> int openThere(Call call, int dirfd, const char* path, Opener open) {
    const bool in = inFolderPath(dirfd, path);
    if (in)
        roundTrip(call);
    const int fd = open();
    remember(fd, in);
    return fd;
}

template <typename Looker> auto lookThere(Call call, bool in, Looker look) {
    if (in)
        roundTrip(call);
    return look();
}

// glibc fetches a batch when the last is used up; a last batch that is not
// full is followed by an empty one that tells the end.
template <typename Entry> Entry* readEntry(Call call, Entry* (*real)(DIR*), DIR* dir) {
    const int fd = dirfd(dir);
    if (!tracked(fd))
        return real(dir);
    const unsigned long before = entriesRead[fd].load(std::memory_order_relaxed);
    const bool fetches = before % dirBatch == 0;
    if (fetches)
        roundTrip(call);
    Entry* entry = real(dir);
    if (entry)
        entriesRead[fd].store(before + 1, std::memory_order_relaxed);
    else if (!fetches)
        roundTrip(call);
    return entry;
}

long envNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

__attribute__((constructor)) void start() {
    const char* given = std::getenv("DALVENTA_LATENCY_FOLDER");
    if (!given || !*given)
        return;
    int length = 0;
    if (given[0] == '/') {
        length = std::snprintf(folder, sizeof folder, "%s", given);
    } else {
        char cwd[PATH_MAX];
        if (!getcwd(cwd, sizeof cwd))
            return;
        length = std::snprintf(folder, sizeof folder, "%s/%s", cwd, given);
    }
    if (length <= 0 || size_t(length) >= sizeof folder)
        return;
    folderLength = size_t(length);
    while (folderLength > 0 && folder[folderLength - 1] == '/')
        folder[--folderLength] = '\0';
    const long micros = std::max(0L, envNumber("DALVENTA_LATENCY_US", 2000));
    delay = {micros / 1'000'000, (micros % 1'000'000) * 1000};
    dirBatch =
        static_cast<unsigned long>(std::max(1L, envNumber("DALVENTA_LATENCY_DIR_BATCH", 128)));
    active.store(true, std::memory_order_release);
}

__attribute__((destructor)) void finish() {
    const char* countsFile = std::getenv("DALVENTA_LATENCY_COUNTS");
    if (!countsFile)
        return;
    if (std::FILE* out = std::fopen(countsFile, "w")) {
        for (int call = 0; call < kCalls; ++call)
            std::fprintf(out, "%s %ld\n", kNames[call], slept[call].load());
        std::fclose(out);
    }
}

} // namespace

// The mode an open that may create a file passes after its flags, as mode;
// va_start has to run in the variadic wrapper itself, hence a macro.
#define MODE_AFTER(flags)                                                                          \
    mode_t mode = 0;                                                                               \
    if (needsMode(flags)) {                                                                        \
        va_list args;                                                                              \
        va_start(args, flags);                                                                     \
        mode = va_arg(args, mode_t);                                                               \
        va_end(args);                                                                              \
    }

extern "C" {

int open(const char* path, int flags, ...) {
    static const auto real = nextOf(&::open, "open");
    MODE_AFTER(flags);
    return openThere(Open, AT_FDCWD, path, [&] { return real(path, flags, mode); });
}

int open64(const char* path, int flags, ...) {
    static const auto real = nextOf(&::open64, "open64");
    MODE_AFTER(flags);
    return openThere(Open64, AT_FDCWD, path, [&] { return real(path, flags, mode); });
}

int openat(int dirfd, const char* path, int flags, ...) {
    static const auto real = nextOf(&::openat, "openat");
    MODE_AFTER(flags);
    return openThere(Openat, dirfd, path, [&] { return real(dirfd, path, flags, mode); });
}

int openat64(int dirfd, const char* path, int flags, ...) {
    static const auto real = nextOf(&::openat64, "openat64");
    MODE_AFTER(flags);
    return openThere(Openat64, dirfd, path, [&] { return real(dirfd, path, flags, mode); });
}

int stat(const char* path, struct stat* info) noexcept {
    static const auto real = nextOf(&::stat, "stat");
    return lookThere(Stat, inFolderPath(AT_FDCWD, path), [&] { return real(path, info); });
}

int stat64(const char* path, struct stat64* info) noexcept {
    static const auto real = nextOf(&::stat64, "stat64");
    return lookThere(Stat64, inFolderPath(AT_FDCWD, path), [&] { return real(path, info); });
}

int lstat(const char* path, struct stat* info) noexcept {
    static const auto real = nextOf(&::lstat, "lstat");
    return lookThere(Lstat, inFolderPath(AT_FDCWD, path), [&] { return real(path, info); });
}

int lstat64(const char* path, struct stat64* info) noexcept {
    static const auto real = nextOf(&::lstat64, "lstat64");
    return lookThere(Lstat64, inFolderPath(AT_FDCWD, path), [&] { return real(path, info); });
}

int fstat(int fd, struct stat* info) noexcept {
    static const auto real = nextOf(&::fstat, "fstat");
    return lookThere(Fstat, tracked(fd), [&] { return real(fd, info); });
}

int fstat64(int fd, struct stat64* info) noexcept {
    static const auto real = nextOf(&::fstat64, "fstat64");
    return lookThere(Fstat64, tracked(fd), [&] { return real(fd, info); });
}

int fstatat(int dirfd, const char* path, struct stat* info, int flags) noexcept {
    static const auto real = nextOf(&::fstatat, "fstatat");
    return lookThere(Fstatat, atInFolder(dirfd, path, flags),
                     [&] { return real(dirfd, path, info, flags); });
}

int fstatat64(int dirfd, const char* path, struct stat64* info, int flags) noexcept {
    static const auto real = nextOf(&::fstatat64, "fstatat64");
    return lookThere(Fstatat64, atInFolder(dirfd, path, flags),
                     [&] { return real(dirfd, path, info, flags); });
}

int statx(int dirfd, const char* path, int flags, unsigned int mask, struct statx* info) noexcept {
    static const auto real = nextOf(&::statx, "statx");
    return lookThere(Statx, atInFolder(dirfd, path, flags),
                     [&] { return real(dirfd, path, flags, mask, info); });
}

DIR* opendir(const char* path) {
    static const auto real = nextOf(&::opendir, "opendir");
    const bool in = inFolderPath(AT_FDCWD, path);
    if (in)
        roundTrip(Opendir);
    DIR* dir = real(path);
    if (dir)
        remember(dirfd(dir), in);
    return dir;
}

DIR* fdopendir(int fd) {
    static const auto real = nextOf(&::fdopendir, "fdopendir");
    const bool in = tracked(fd);
    if (in)
        roundTrip(Fdopendir);
    DIR* dir = real(fd);
    if (dir)
        remember(fd, in);
    return dir;
}

struct dirent* readdir(DIR* dir) {
    static const auto real = nextOf(&::readdir, "readdir");
    return readEntry(Readdir, real, dir);
}

struct dirent64* readdir64(DIR* dir) {
    static const auto real = nextOf(&::readdir64, "readdir64");
    return readEntry(Readdir64, real, dir);
}

// closedir closes its descriptor inside glibc, past close below.
int closedir(DIR* dir) {
    static const auto real = nextOf(&::closedir, "closedir");
    remember(dirfd(dir), false);
    return real(dir);
}

// Forgotten before the close, so that a descriptor of the same number opened
// meanwhile on another thread keeps what its own open said.
int close(int fd) {
    static const auto real = nextOf(&::close, "close");
    remember(fd, false);
    return real(fd);
}

ssize_t read(int fd, void* buffer, size_t count) {
    static const auto real = nextOf(&::read, "read");
    return lookThere(Read, tracked(fd), [&] { return real(fd, buffer, count); });
}

ssize_t pread(int fd, void* buffer, size_t count, off_t offset) {
    static const auto real = nextOf(&::pread, "pread");
    return lookThere(Pread, tracked(fd), [&] { return real(fd, buffer, count, offset); });
}

ssize_t pread64(int fd, void* buffer, size_t count, off64_t offset) {
    static const auto real = nextOf(&::pread64, "pread64");
    return lookThere(Pread64, tracked(fd), [&] { return real(fd, buffer, count, offset); });
}

} // extern "C"
