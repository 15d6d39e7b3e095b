// The header cache: whatever happened to the folder or to the cache file
// between two scans, the scan through the cache gives the catalogue a scan
// without it gives, in the same order.

#include "catalogue/HeaderCache.h"
#include "catalogue/ScanOutcome.h"
#include "catalogue/TWorkFilesListKind.h"
#include "common/RegularFile.h"
#include "formats/TRezultListsKind.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Watchdog.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class HeaderCacheTest : public ::testing::Test {
public:
    void SetUp() override {
        for (const char* name : {"9А/a.rsl", "9А/b.rsl", "10Б/c.rsl", "d.rsl"})
            result(QString::fromUtf8(name), QStringLiteral("Ученик ") + QString::fromUtf8(name));
    }

    QString at(const QString& relative) const { return results.filePath(relative); }

    // Files changed within a coarse clock's tick before a scan are not kept:
    // a test of what the cache keeps waits that long after writing them.
    static void ageTheFiles() { std::this_thread::sleep_for(std::chrono::milliseconds(2100)); }

    void result(const QString& relative, const QString& fio,
                const QByteArray& dateTime = "15.12.2026 9:05:00") const {
        QDir().mkpath(QFileInfo(at(relative)).path());
        TRezultListsKind r;
        r.setFIO(wideToAnsi(fio));
        r.setMyClass("9");
        r.setMySubject(wideToAnsi(u"Физика"));
        r.setResScore(4);
        r.setMyTestDateTime(dateTime);
        r.SaveToFile(at(relative));
    }

    // A scan through the cache file, which it then writes anew.
    TWorkFilesListKind cachedScan() const {
        HeaderCache cache = HeaderCache::load(cacheFile, results.path());
        TWorkFilesListKind catalogue;
        catalogue.SearchRSLByPath(results.path(), {}, &cache);
        EXPECT_TRUE(cache.save(cacheFile));
        return catalogue;
    }

    TWorkFilesListKind coldScan() const {
        TWorkFilesListKind catalogue;
        catalogue.SearchRSLByPath(results.path());
        return catalogue;
    }

    static QList<QStringList> rows(const TWorkFilesListKind& catalogue) {
        QList<QStringList> out;
        for (const TWorkFilesRec& r : catalogue.aTWorkFilesRec())
            out.append({r.FN, ansiToWide(r.FIO), ansiToWide(r.MyClass), r.MyScript,
                        QString::number(r.ResScore), QString::number(r.MyDateTime, 'g', 17)});
        return out;
    }

    QTemporaryDir dir;
    QDir results{dir.filePath(QStringLiteral("Результаты"))};
    QString cacheFile = dir.filePath(QStringLiteral("cache/results.cache"));
    MessageRecorder messages;
};

// A file's modification time to the nanosecond, and set back to it.
timespec modifiedAt(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    return info.st_mtim;
}

void setModified(const QString& path, const timespec& when) {
    const timespec times[2] = {when, when};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

TEST_F(HeaderCacheTest, WhatChangedBetweenScansIsReadAnew) {
    const struct {
        const char* change;
        std::function<void(HeaderCacheTest&)> apply;
    } changes[] = {
        {"a file rewritten",
         [](HeaderCacheTest& t) {
             t.result(QStringLiteral("9А/a.rsl"), QStringLiteral("Другой"));
         }},
        {"a file added",
         [](HeaderCacheTest& t) {
             t.result(QStringLiteral("10Б/e.rsl"), QStringLiteral("Новый"));
         }},
        {"a file removed", [](HeaderCacheTest& t) { QFile::remove(t.at("9А/b.rsl")); }},
        {"a file renamed",
         [](HeaderCacheTest& t) { QFile::rename(t.at("d.rsl"), t.at("9А/z.rsl")); }},
        {"a file replaced by one of the same size and time",
         [](HeaderCacheTest& t) {
             const QString path = t.at("10Б/c.rsl");
             const timespec when = modifiedAt(path);
             // The same length of name, so the same size; another inode.
             t.result(QStringLiteral("10Б/new.tmp"), QStringLiteral("Ученик 10Б/X.rsl"));
             setModified(t.at("10Б/new.tmp"), when);
             ASSERT_EQ(QFileInfo(t.at("10Б/new.tmp")).size(), QFileInfo(path).size());
             QFile::remove(path);
             QFile::rename(t.at("10Б/new.tmp"), path);
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        cachedScan();
        c.apply(*this);
        EXPECT_EQ(rows(cachedScan()), rows(coldScan()));
    }
    EXPECT_TRUE(messages.shown.isEmpty());
}

// Files older than a coarse clock's tick are kept: a second scan opens
// none of them, and one rewritten in place with its time put back is opened
// again (its status-change time moved).
TEST_F(HeaderCacheTest, OnlyTouchedFilesAreOpenedAgain) {
    ageTheFiles();
    cachedScan();
    qint64 before = regularFilesOpened();
    cachedScan();
    EXPECT_EQ(regularFilesOpened() - before, 0);

    const QString path = at("d.rsl");
    const timespec when = modifiedAt(path);
    QByteArray bytes = readBytes(path);
    bytes.replace(wideToAnsi(u"Ученик d.rsl"), wideToAnsi(u"Ученица d.rs"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    setModified(path, when);
    before = regularFilesOpened();
    const QList<QStringList> cached = rows(cachedScan());
    EXPECT_EQ(regularFilesOpened() - before, 1);
    EXPECT_EQ(cached, rows(coldScan()));
    EXPECT_EQ(cached.last()[1], QStringLiteral("Ученица d.rs")); // the root's files come last
}

// A scan that could not reach the folder (a share gone away) keeps what the
// cache knew: with the folder back, nothing is opened again.
TEST_F(HeaderCacheTest, AFolderThatWentAwayLeavesTheCacheAsItWas) {
    ageTheFiles();
    const auto scanThroughFile = [this] {
        HeaderCache cache = HeaderCache::load(cacheFile, results.path());
        TWorkFilesListKind catalogue;
        if (!catalogue.SearchRSLByPath(results.path(), {}, &cache))
            cache.keepUnreached();
        cache.save(cacheFile);
    };
    scanThroughFile();
    const QString away = dir.filePath(QStringLiteral("away"));
    ASSERT_TRUE(QDir().rename(results.path(), away));
    scanThroughFile();
    ASSERT_TRUE(QDir().rename(away, results.path()));
    const qint64 before = regularFilesOpened();
    scanThroughFile();
    EXPECT_EQ(regularFilesOpened() - before, 0);
    EXPECT_EQ(messages.shown.size(), 1); // the missing folder, said once
}

// A date that does not read as one takes the time of the first scan and
// keeps it, where a scan without the cache takes its own time.
TEST_F(HeaderCacheTest, AnUnreadableDateKeepsTheTimeOfTheFirstScan) {
    result(QStringLiteral("bad.rsl"), QStringLiteral("Без даты"), "вчера");
    ageTheFiles();
    const QList<QStringList> first = rows(cachedScan());
    EXPECT_EQ(rows(cachedScan()), first);
}

TEST_F(HeaderCacheTest, ACacheFileCutOrOfAnotherVersionIsRebuilt) {
    ageTheFiles();
    cachedScan();
    const QByteArray whole = readBytes(cacheFile);
    ASSERT_GT(whole.size(), 200);
    const QList<QStringList> expected = rows(coldScan());
    for (qsizetype cut = 0; cut < whole.size(); cut += 97) {
        writeBytes(cacheFile, whole.first(cut));
        EXPECT_EQ(rows(cachedScan()), expected) << "cut at " << cut;
    }
    // The version, after the magic number, one up, and the digest made anew.
    const qsizetype digest = QCryptographicHash::hashLength(QCryptographicHash::Md5);
    QByteArray otherVersion = whole.first(whole.size() - digest);
    otherVersion[7] = char(otherVersion[7] + 1);
    otherVersion += QCryptographicHash::hash(otherVersion, QCryptographicHash::Md5);
    writeBytes(cacheFile, otherVersion);
    EXPECT_EQ(HeaderCache::load(cacheFile, results.path()).previousCount(), 0);
    EXPECT_EQ(rows(cachedScan()), expected);
    EXPECT_GT(HeaderCache::load(cacheFile, results.path()).previousCount(), 0);
    EXPECT_TRUE(messages.shown.isEmpty());
}

// The caches of folders not scanned for months go when another is written;
// a recent one, and what is no cache of ours, stay.
TEST_F(HeaderCacheTest, CachesOfFoldersForgottenForMonthsGo) {
    const QDir caches(QFileInfo(cacheFile).path());
    ASSERT_TRUE(QDir().mkpath(caches.path()));
    const QString forgotten = caches.filePath(QStringLiteral("results-old.cache"));
    const QString recent = caches.filePath(QStringLiteral("results-new.cache"));
    const QString other = caches.filePath(QStringLiteral("notes.txt"));
    for (const QString& file : {forgotten, recent, other})
        writeBytes(file, "x");
    const timespec longAgo{::time(nullptr) - 100 * 86400, 0};
    setModified(forgotten, longAgo);
    setModified(other, longAgo);
    cachedScan();
    EXPECT_FALSE(QFile::exists(forgotten));
    EXPECT_TRUE(QFile::exists(recent));
    EXPECT_TRUE(QFile::exists(other));
    EXPECT_TRUE(QFile::exists(cacheFile));
}

TEST_F(HeaderCacheTest, TheCacheLivesOutsideTheResultsFolder) {
    const QString file = HeaderCache::fileFor(results.path());
    EXPECT_FALSE(file.startsWith(results.path()));
    EXPECT_EQ(file, HeaderCache::fileFor(results.path() + QStringLiteral("/")));
    EXPECT_NE(file, HeaderCache::fileFor(dir.path()));
}

// The scan the viewer and the companion make, through the cache at its place
// in a cache folder of the test's own; the scan's clock an hour ahead, so
// that the cache keeps the files just written.
class HeaderCacheAtItsPath : public HeaderCacheTest {
public:
    void SetUp() override {
        HeaderCacheTest::SetUp();
        if (qEnvironmentVariableIsSet("XDG_CACHE_HOME"))
            earlierCacheHome_ = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(dir.filePath(QStringLiteral("caches"))));
    }
    void TearDown() override {
        if (earlierCacheHome_)
            qputenv("XDG_CACHE_HOME", *earlierCacheHome_);
        else
            qunsetenv("XDG_CACHE_HOME");
    }

    QString cachePath() const { return HeaderCache::fileFor(results.path()); }
    QString cacheFolder() const { return QFileInfo(cachePath()).path(); }

    ScanOutcome scanned() const {
        constexpr qint64 kHour = 3600'000'000'000;
        return scanKeepingMessages(results.path(), {},
                                   [] { return HeaderCache::nowNanoseconds() + kHour; });
    }

    static bool save(const ScanOutcome& outcome) {
        return outcome.cacheToSave.cache.save(outcome.cacheToSave.file);
    }

    // The cache of this folder with no entry yet, without its digest: its
    // last twelve bytes count the texts of its two tables and its entries.
    QByteArray emptyPayload() const {
        const QString file = dir.filePath(QStringLiteral("empty.cache"));
        EXPECT_TRUE(HeaderCache::load(QString(), results.path()).save(file));
        return readBytes(file).chopped(QCryptographicHash::hashLength(QCryptographicHash::Md5));
    }

    // A cache whose digest holds, with a count at the given place from the
    // end of its payload as large as it can be.
    QByteArray claimingTheMost(qsizetype fromEnd) const {
        QByteArray payload = emptyPayload();
        qToBigEndian(quint32(0xffffffff), payload.data() + payload.size() - fromEnd);
        return payload + QCryptographicHash::hash(payload, QCryptographicHash::Md5);
    }

    // A teacher's file, which a link at the cache's path may name.
    const QString notes = dir.filePath(QStringLiteral("notes.txt"));
    const QByteArray notesBytes = QByteArrayLiteral("Оценки за четверть");

private:
    std::optional<QByteArray> earlierCacheHome_;
};

struct stat lookAt(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info;
}

mode_t rightsOf(const QString& path) { return lookAt(path).st_mode & 0777; }

// Whatever anyone put at the cache's path, the scan ends, with the catalogue
// a scan without the cache gives; the save then puts a cache of the user's
// in its place where a rename can, and never writes through a link.
TEST_F(HeaderCacheAtItsPath, WhateverStandsThereNeitherStopsNorFoolsTheScan) {
    const auto link = [](const QString& target) {
        return
            [target](HeaderCacheAtItsPath& t) { ASSERT_TRUE(QFile::link(target, t.cachePath())); };
    };
    const auto bytes = [](const std::function<QByteArray(HeaderCacheAtItsPath&)>& made) {
        return [made](HeaderCacheAtItsPath& t) { writeBytes(t.cachePath(), made(t)); };
    };
    const struct {
        const char* standing;
        std::function<void(HeaderCacheAtItsPath&)> put;
        bool replaced;
    } cases[] = {
        {"a pipe",
         [](HeaderCacheAtItsPath& t) {
             ASSERT_EQ(::mkfifo(QFile::encodeName(t.cachePath()).constData(), 0600), 0);
         },
         true},
        {"a link to an endless device", link(QStringLiteral("/dev/zero")), true},
        {"a link to a teacher's file", link(notes), true},
        {"a folder", [](HeaderCacheAtItsPath& t) { ASSERT_TRUE(QDir().mkdir(t.cachePath())); },
         false},
        {"garbage", bytes([](auto&) { return QByteArray(5000, '\xa5'); }), true},
        {"a table claiming more texts than the bytes hold",
         bytes([](auto& t) { return t.claimingTheMost(12); }), true},
        {"a cache claiming more entries than the bytes hold",
         bytes([](auto& t) { return t.claimingTheMost(4); }), true},
    };
    const QList<QStringList> expected = rows(coldScan());
    const Watchdog watchdog(std::chrono::seconds(60), "a scan waited on the cache's path");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.standing);
        QDir(cacheFolder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(cacheFolder()));
        writeBytes(notes, notesBytes);
        c.put(*this);
        const ScanOutcome outcome = scanned();
        EXPECT_TRUE(outcome.whole);
        EXPECT_TRUE(outcome.messages.isEmpty());
        EXPECT_EQ(rows(outcome.catalogue), expected);
        EXPECT_EQ(outcome.cacheToSave.file, cachePath());
        EXPECT_EQ(save(outcome), c.replaced);
        const struct stat after = lookAt(cachePath());
        if (c.replaced) {
            EXPECT_TRUE(S_ISREG(after.st_mode));
            EXPECT_EQ(after.st_mode & 0777, 0600);
            EXPECT_EQ(HeaderCache::load(cachePath(), results.path()).previousCount(), 4);
        } else {
            EXPECT_TRUE(S_ISDIR(after.st_mode));
        }
        EXPECT_EQ(readBytes(notes), notesBytes);
    }
    EXPECT_TRUE(messages.shown.isEmpty());
}

// Pupils' names and marks, on a computer others use too: only the user may
// enter the cache folder and read its files, also where an earlier version
// left them open to all.
TEST_F(HeaderCacheAtItsPath, OnlyTheUserMayReadTheCache) {
    const struct {
        const char* before;
        std::function<void(HeaderCacheAtItsPath&)> put;
    } cases[] = {
        {"no cache folder yet", [](auto&) {}},
        {"a folder and cache open to all",
         [](HeaderCacheAtItsPath& t) {
             ASSERT_TRUE(QDir().mkpath(t.cacheFolder()));
             ASSERT_EQ(::chmod(QFile::encodeName(t.cacheFolder()).constData(), 0755), 0);
             writeBytes(t.cachePath(), "old");
             ASSERT_EQ(::chmod(QFile::encodeName(t.cachePath()).constData(), 0644), 0);
         }},
        // A scan that finds the folder as the cache says writes nothing.
        {"a cache that holds, open to all",
         [](HeaderCacheAtItsPath& t) {
             ASSERT_TRUE(save(t.scanned()));
             ASSERT_EQ(::chmod(QFile::encodeName(t.cacheFolder()).constData(), 0755), 0);
             ASSERT_EQ(::chmod(QFile::encodeName(t.cachePath()).constData(), 0644), 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        QDir(cacheFolder()).removeRecursively();
        c.put(*this);
        const ScanOutcome outcome = scanned();
        if (!outcome.cacheToSave.file.isEmpty()) {
            ASSERT_TRUE(save(outcome));
        }
        EXPECT_EQ(rightsOf(cacheFolder()), 0700);
        EXPECT_EQ(rightsOf(cachePath()), 0600);
    }
}

// A save that fails (here the disk full) leaves the cache there was, and no
// part of the new one beside it.
TEST_F(HeaderCacheAtItsPath, ASaveThatFailsLeavesTheCacheThereWas) {
    ASSERT_TRUE(save(scanned()));
    const QByteArray before = readBytes(cachePath());
    result(QStringLiteral("new.rsl"), QStringLiteral("Новый"));
    const ScanOutcome outcome = scanned();
    {
        const FileSizeLimit limit(16);
        EXPECT_FALSE(save(outcome));
    }
    EXPECT_EQ(readBytes(cachePath()), before);
    EXPECT_EQ(QDir(cacheFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QFileInfo(cachePath()).fileName()});
}

// What another user put in the cache's place is not believed, and a cache
// folder of another user's is not written into: it would hand them the
// pupils' names and marks. Only root can give a file away to show it.
TEST_F(HeaderCacheAtItsPath, AnotherUsersCacheOrFolderIsNotUsed) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user takes root";
    constexpr uid_t kNobody = 65534;
    ASSERT_TRUE(save(scanned()));
    ASSERT_EQ(HeaderCache::load(cachePath(), results.path()).previousCount(), 4);
    ASSERT_EQ(::chown(QFile::encodeName(cachePath()).constData(), kNobody, kNobody), 0);
    EXPECT_EQ(HeaderCache::load(cachePath(), results.path()).previousCount(), 0);

    ASSERT_TRUE(QFile::remove(cachePath()));
    ASSERT_EQ(::chown(QFile::encodeName(cacheFolder()).constData(), kNobody, kNobody), 0);
    EXPECT_FALSE(save(scanned()));
    EXPECT_FALSE(QFile::exists(cachePath()));
}

} // namespace

// A file whose size or time moved within a coarse clock's tick of the moment
// it is stamped may still be being written; one far ahead of it was stamped
// by a share whose clock differs.
TEST_F(HeaderCacheTest, AScanTellsTheFilesThatMayStillBeBeingWritten) {
    constexpr qint64 kSecond = 1'000'000'000;
    const qint64 now = HeaderCache::nowNanoseconds();
    QStringList all;
    for (const char* name : {"10Б/c.rsl", "9А/a.rsl", "9А/b.rsl", "d.rsl"})
        all.append(at(QString::fromUtf8(name)));
    const struct {
        const char* scan;
        qint64 start;   // the clock when the scan begins
        qint64 reading; // and when it reads the files
        QStringList unsettled;
    } cases[] = {
        {"as they are written", now, now, all},
        {"a minute later", now + 60 * kSecond, now + 60 * kSecond, {}},
        {"an hour behind the share's clock", now - 3600 * kSecond, now - 3600 * kSecond, {}},
        {"begun a minute before they were written", now - 60 * kSecond, now, all},
    };
    for (const auto& c : cases) {
        bool begun = false;
        const HeaderCache::Clock clock = [&] {
            return std::exchange(begun, true) ? c.reading : c.start;
        };
        HeaderCache cache = HeaderCache::load(cacheFile, results.path(), clock);
        TWorkFilesListKind catalogue;
        catalogue.SearchRSLByPath(results.path(), {}, &cache);
        QStringList unsettled = cache.unsettled();
        unsettled.sort();
        EXPECT_EQ(unsettled, c.unsettled) << c.scan;
    }
}
