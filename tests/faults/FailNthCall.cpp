// Preloaded beside libfiu's POSIX wrappers: counts every call of the I/O
// functions below and makes exactly one of them fail, the n-th call of one
// function, with a chosen error. Driven by the environment:
//   DALVENTA_FAIL_POINT  libfiu's name of the function ("posix/io/rw/write")
//   DALVENTA_FAIL_AT     which call of it fails, from 1 (none when unset)
//   DALVENTA_FAIL_ERRNO  the error it fails with
//   DALVENTA_FAIL_COUNTS a file that gets "name count" lines at exit
//
// Qt's QSaveFile gives its file a name with linkat, which libfiu does not
// wrap; this library wraps it itself under the name "posix/io/dir/linkat".

#define FIU_ENABLE 1
#include <fiu-control.h>
#include <fiu.h>

#include <dlfcn.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Point {
    const char* name;
    std::atomic<long> calls{0};
};

// Those that the operations call: Qt syncs with fdatasync, and the standard
// library lists a folder with fdopendir.
Point points[] = {
    {"posix/io/oc/open"},      {"posix/io/rw/read"},        {"posix/io/rw/write"},
    {"posix/io/oc/close"},     {"posix/io/sync/fdatasync"}, {"posix/io/dir/rename"},
    {"posix/io/dir/linkat"},   {"posix/io/dir/fdopendir"},  {"posix/io/dir/readdir"},
    {"posix/io/dir/closedir"}, {"posix/stdio/rw/fwrite"},   {"posix/stdio/fflush"},
};

constexpr const char* kOwnPoint = "posix/io/dir/linkat";

const char* failPoint = nullptr;
long failAt = 0;
long failErrno = 5; // EIO

long envNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text ? std::strtol(text, nullptr, 10) : fallback;
}

// Called by libfiu at every call of an enabled function: counts it, and says
// whether this one is to fail.
int countAndChoose(const char* name, int*, void** failinfo, unsigned int*) {
    for (Point& point : points) {
        if (std::strcmp(point.name, name) != 0)
            continue;
        const long call = ++point.calls;
        if (failPoint && std::strcmp(failPoint, name) == 0 && call == failAt) {
            *failinfo = reinterpret_cast<void*>(static_cast<std::intptr_t>(failErrno));
            return 1;
        }
        return 0;
    }
    return 0;
}

bool enabled = false;

__attribute__((constructor)) void start() {
    fiu_init(0);
    failPoint = std::getenv("DALVENTA_FAIL_POINT");
    failAt = envNumber("DALVENTA_FAIL_AT", 0);
    failErrno = envNumber("DALVENTA_FAIL_ERRNO", failErrno);
    for (Point& point : points)
        if (std::strcmp(point.name, kOwnPoint) != 0)
            fiu_enable_external(point.name, 1, nullptr, 0, countAndChoose);
    enabled = true;
}

__attribute__((destructor)) void finish() {
    enabled = false;
    for (Point& point : points)
        fiu_disable(point.name);
    const char* countsFile = std::getenv("DALVENTA_FAIL_COUNTS");
    if (!countsFile)
        return;
    if (std::FILE* out = std::fopen(countsFile, "w")) {
        for (const Point& point : points)
            std::fprintf(out, "%s %ld\n", point.name, point.calls.load());
        std::fclose(out);
    }
}

} // namespace

extern "C" int linkat(int olddirfd, const char* oldpath, int newdirfd, const char* newpath,
                      int flags) {
    using Linkat = int (*)(int, const char*, int, const char*, int);
    static const auto real = reinterpret_cast<Linkat>(dlsym(RTLD_NEXT, "linkat"));
    void* failinfo = nullptr;
    if (enabled && countAndChoose(kOwnPoint, nullptr, &failinfo, nullptr)) {
        errno = static_cast<int>(reinterpret_cast<std::intptr_t>(failinfo));
        return -1;
    }
    return real(olddirfd, oldpath, newdirfd, newpath, flags);
}
