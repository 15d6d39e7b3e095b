// The header cache: whatever happened to the folder or to the cache file
// between two scans, the scan through the cache gives the catalogue a scan
// without it gives, in the same order.

#include "catalogue/HeaderCache.h"
#include "catalogue/TWorkFilesListKind.h"
#include "common/RegularFile.h"
#include "formats/TRezultListsKind.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestFiles.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>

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
