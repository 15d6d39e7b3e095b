// The share latency layer slows the calls on its folder and on no other. It
// sleeps no time here: what it slowed is read from the counts it writes.

#include "tests/support/ResultFiles.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using Calls = QHash<QByteArray, long>;

// The calls the companion's scan of scanned, run in the work folder, made the
// layer slow with slowed as its folder, by function.
Calls slowedByScan(const QTemporaryDir& work, const QString& slowed, const QString& scanned) {
    const QString counts = work.filePath(QStringLiteral("counts"));
    QFile::remove(counts);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CACHE_HOME"), work.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(DALVENTA_SHARE_LATENCY));
    env.insert(QStringLiteral("DALVENTA_LATENCY_FOLDER"), slowed);
    env.insert(QStringLiteral("DALVENTA_LATENCY_US"), QStringLiteral("0")); // counted, not slept
    env.insert(QStringLiteral("DALVENTA_LATENCY_COUNTS"), counts);
    // A sanitized companion refuses a library loaded before its sanitizer's
    // runtime; this one takes over no allocation, so the order does no harm.
    const QString sanitizer = env.value(QStringLiteral("ASAN_OPTIONS"));
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               (sanitizer.isEmpty() ? QString() : sanitizer + u':') +
                   QStringLiteral("verify_asan_link_order=0"));
    QProcess cli;
    cli.setProcessEnvironment(env);
    cli.setWorkingDirectory(work.path());
    cli.start(QStringLiteral(DALVENTA_CLI),
              {QStringLiteral("scan"), scanned, QStringLiteral("--no-cache"),
               QStringLiteral("--readers"), QStringLiteral("4"), QStringLiteral("--format"),
               QStringLiteral("csv")});
    EXPECT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    Calls calls;
    for (const QByteArray& line : readBytes(counts).split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 2)
            calls.insert(fields[0], fields[1].toLong());
    }
    EXPECT_FALSE(calls.isEmpty()) << "the layer wrote no counts";
    return calls;
}

long sum(const Calls& calls, std::initializer_list<const char*> names) {
    long total = 0;
    for (const char* name : names)
        total += calls.value(name);
    return total;
}

long reads(const Calls& calls) { return sum(calls, {"read", "pread", "pread64"}); }

// Three results of 8 "В" and twenty of 9 "А", each class in a folder of its own.
void writeTree(const QString& results) {
    writeMany(3, 2, results + QStringLiteral("/8В/Музыка"));
    writeMany(20, 2, results + QStringLiteral("/9А/Физика"));
}

} // namespace

TEST(ShareLatency, SlowsTheCallsOnItsFolderAndNoOthers) {
    QTemporaryDir work;
    writeTree(work.filePath(QStringLiteral("results")));
    struct Case {
        const char* slowed;  // below the work folder
        const char* scanned; // relative to the work folder, or below it
        bool relative;
        int inside; // result files in the slowed folder
    };
    const Case cases[] = {
        {"results", "results", false, 23},
        {"results/", "results", false, 23},
        {"results", "results", true, 23},
        {"results/8В", "results", false, 3},
        // A folder whose name begins the results folder's is another one.
        {"res", "results", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slowed << (c.relative ? ", relative paths" : ""));
        const QString scanned = QString::fromUtf8(c.scanned);
        const Calls calls = slowedByScan(work, work.filePath(QString::fromUtf8(c.slowed)),
                                         c.relative ? scanned : work.filePath(scanned));
        const long opens = sum(calls, {"open", "open64", "openat", "openat64"});
        const long looks = sum(calls, {"stat", "stat64", "lstat", "lstat64", "fstat", "fstat64",
                                       "fstatat", "fstatat64", "statx"});
        const long listings = sum(calls, {"opendir", "fdopendir", "readdir", "readdir64"});
        if (c.inside == 0) {
            EXPECT_EQ(opens + looks + listings + reads(calls), 0);
            continue;
        }
        // Every file in the folder is looked at, opened and read, and the
        // folder listed.
        EXPECT_GE(opens, c.inside);
        EXPECT_GE(looks, c.inside);
        EXPECT_GE(reads(calls), c.inside);
        EXPECT_GE(sum(calls, {"readdir", "readdir64"}), 1);
    }
}

// A file's reads are slowed for the folder it lies in alone: those of the two
// classes' folders add up to the whole tree's.
TEST(ShareLatency, SlowsTheReadsOfAFileForItsOwnFolder) {
    QTemporaryDir work;
    const QString results = work.filePath(QStringLiteral("results"));
    writeTree(results);
    const long whole = reads(slowedByScan(work, results, results));
    const long eighth = reads(slowedByScan(work, results + QStringLiteral("/8В"), results));
    const long ninth = reads(slowedByScan(work, results + QStringLiteral("/9А"), results));
    EXPECT_GE(eighth, 3);
    EXPECT_GE(ninth, 20);
    EXPECT_EQ(eighth + ninth, whole);
}
