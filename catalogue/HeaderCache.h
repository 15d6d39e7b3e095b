#pragma once

#include "catalogue/TWorkFilesRec.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <future>
#include <optional>

// What a scan read of each result file's header, kept between scans in a
// file of the user's cache folder (one per results folder, never in the
// results folder itself), so that a scan of a large or remote folder opens
// only the files that are new or changed. A cache file that is missing, of
// another version, cut or corrupt counts as empty, without a message; so
// does whatever else anyone put at its path (a link, a pipe, another user's
// file, one larger than a cache grows), which a scan never waits on.
//
// One cache serves one scan: it answers from what the last scan kept, and
// keeps what this one finds, so files gone from the folder leave it.
class HeaderCache {
public:
    // A file as the disk knows it; a header is read anew when any part
    // differs (a file replaced by one of the same size and time has another
    // inode; one rewritten with its time put back, or whose rights changed,
    // has another status-change time).
    struct Stamp {
        qint64 size = -1;
        qint64 modified = 0; // nanoseconds since the epoch
        qint64 changed = 0;  // status change, nanoseconds since the epoch
        quint64 inode = 0;   // not the device: a share gets another at every mount
        bool operator==(const Stamp&) const = default;
    };
    // None when nothing is there. special, when given, says whether what is
    // there is a pipe, a device or a socket: no file a reader may open.
    static std::optional<Stamp> stampOf(const QString& path, bool* special = nullptr);
    // The wall clock in nanoseconds since the epoch, as stamps count.
    static qint64 nowNanoseconds();
    using Clock = std::function<qint64()>;
    // A file whose size or either time moved within a coarse clock's tick
    // (FAT keeps times to 2 s) of now may still be being written. A time
    // further ahead says only that the share's clock differs from ours.
    static bool mayStillBeWritten(const Stamp& stamp, qint64 nowNs);

    // The cache file of a results folder in the user's cache folder; empty
    // when the user has none.
    static QString fileFor(const QString& resultsFolder);

    HeaderCache() = default;
    // Moved, never copied: readers ask holds() while the scan marks what it
    // kept, which a copy sharing the entries would make a race.
    HeaderCache(HeaderCache&&) = default;
    HeaderCache& operator=(HeaderCache&&) = default;
    HeaderCache(const HeaderCache&) = delete;
    HeaderCache& operator=(const HeaderCache&) = delete;
    // What the cache file holds for the folder; empty when unusable. The
    // scan it serves reads the time from clock, from whatever thread it
    // runs on.
    static HeaderCache load(const QString& cacheFile, const QString& resultsFolder,
                            Clock clock = nowNanoseconds);
    // The same, read on a thread of its own while the caller lists the
    // folder; the first question put to the cache waits for it.
    static HeaderCache loadBeside(const QString& cacheFile, const QString& resultsFolder,
                                  Clock clock = nowNanoseconds);
    // The same from the bytes of a cache file.
    static HeaderCache fromBytes(const QByteArray& bytes, const QString& resultsFolder,
                                 Clock clock = nowNanoseconds);
    // Written whole through a temporary file in a folder of the user's, which
    // only the user may read, and renamed over whatever stood at cacheFile (a
    // link there is replaced, not written through); false when it could not
    // be, or would be larger than a load reads, and then what stood there
    // stays.
    bool save(const QString& cacheFile) const;
    // A scan that found nothing to write still used the cache file: it is
    // not one forgotten.
    static void markUsed(const QString& cacheFile);
    // This scan found the folder as the last one left it: the cache file
    // already says what a save would write.
    bool unchanged() const;
    // After a scan that did not reach every file (a folder or share that
    // failed): what the last scan knew of the files this one did not reach
    // is kept, so that the next scan need not read them all again.
    void keepUnreached();

    // Waits for what loadBeside reads, and takes it over.
    void settle() const;
    // Whether lookup would find path with that stamp. Once settled, it may
    // be asked from several threads at once, beside lookup and put.
    bool holds(const QString& path, const Stamp& stamp) const;
    // The record kept for path when it still has that stamp, and then kept
    // for the next scan too; null, and a miss counted, when not. Valid until
    // the cache changes.
    const TWorkFilesRec* lookup(const QString& path, const Stamp& stamp);
    // A file read anew, kept for the next scan, unless it changed so shortly
    // before this scan began that a change within the same tick of a coarse
    // clock (a FAT or SMB share) could not show in its stamp. Whether it may
    // still have been being written is judged at readAt, when it was read.
    // What the last scan kept of such a file stays, so that the next scan
    // still sees it rewritten.
    void put(const TWorkFilesRec& record, const Stamp& stamp, qint64 readAt);
    // The time by the cache's clock, which readers ask too.
    qint64 now() const { return clock_(); }

    int previousCount() const;
    // The files read anew that may still have been being written when they
    // were stamped, in the order they were read.
    const QStringList& unsettled() const { return unsettled_; }
    // The files read anew that the last scan kept with another stamp: a
    // result rewritten in place, perhaps with the same header.
    const QStringList& restamped() const { return restamped_; }

private:
    struct Entry {
        Stamp stamp;
        TWorkFilesRec record;
        bool kept = false; // found unchanged by this scan
    };

    static HeaderCache started(const QString& resultsFolder, Clock clock);
    using ReadBytes = std::function<std::optional<QByteArray>()>;
    static QHash<QString, Entry> readEntries(const ReadBytes& read,
                                             const QString& canonicalFolder) noexcept;
    static QHash<QString, Entry> entriesFrom(const QByteArray& bytes,
                                             const QString& canonicalFolder);
    QByteArray savedPayload() const;

    QString folder_;
    // Filled by settle(), also from const members.
    mutable std::shared_future<QHash<QString, Entry>> pending_;
    mutable QHash<QString, Entry> previous_;
    QHash<QString, Entry> added_; // read anew by this scan
    qsizetype keptCount_ = 0;
    int misses_ = 0;
    QStringList unsettled_;
    QStringList restamped_;
    Clock clock_;
    qint64 scanStart_ = 0; // nanoseconds since the epoch
};
