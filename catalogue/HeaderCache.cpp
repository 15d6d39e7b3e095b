#include "catalogue/HeaderCache.h"

#include "common/PrivateFile.h"
#include "common/RegularFile.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr quint32 kMagic = 0x444c5643; // "DLVC"
constexpr quint32 kVersion = 6;
// A coarse file clock's tick: FAT keeps times to 2 s.
constexpr qint64 kTickNanoseconds = 2'000'000'000;
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_4;
// Finds a cut or damaged file; nothing here is secret, so the quickest.
constexpr auto kDigest = QCryptographicHash::Md5;
// A school's cache takes some tens of megabytes; a larger file is no cache
// of ours, and is not read into memory.
constexpr qsizetype kMaxBytes = qsizetype(1) << 28;

QDataStream& operator<<(QDataStream& out, const HeaderCache::Stamp& s) {
    return out << s.size << s.modified << s.changed << s.inode;
}

QDataStream& operator>>(QDataStream& in, HeaderCache::Stamp& s) {
    return in >> s.size >> s.modified >> s.changed >> s.inode;
}

// The records' texts repeat (class, subject, lesson, each student many
// times): the file holds each once, in two tables, and a record names its
// texts by their place there. Reading the file then makes each text once,
// and the records share it.
class TextTables {
public:
    void writeRecord(QDataStream& out, const TWorkFilesRec& r) {
        std::apply([&](const auto&... field) { ((write(out, field)), ...); },
                   TWorkFilesRec::dataFields(r));
    }
    // The tables first, so that a reader has them before the records.
    void writeTables(QDataStream& out) const { out << ansi_ << wide_; }

    void readTables(QDataStream& in) {
        readTable(in, ansi_);
        readTable(in, wide_);
    }
    void readRecord(QDataStream& in, TWorkFilesRec& r) const {
        std::apply([&](auto&... field) { ((read(in, field)), ...); }, TWorkFilesRec::dataFields(r));
    }

private:
    template <class T> static void write(QDataStream& out, const T& value) { out << value; }
    void write(QDataStream& out, const AnsiString& text) {
        out << placeOf(ansiPlaces_, ansi_, text);
    }
    void write(QDataStream& out, const QString& text) { out << placeOf(widePlaces_, wide_, text); }
    void write(QDataStream& out, const SharedText& text) { write(out, text.text()); }
    void write(QDataStream& out, const SharedWideText& text) { write(out, text.text()); }

    template <class T> static void read(QDataStream& in, T& value) { in >> value; }
    void read(QDataStream& in, AnsiString& text) const { text = fromTable(in, ansi_); }
    void read(QDataStream& in, QString& text) const { text = fromTable(in, wide_); }
    void read(QDataStream& in, SharedText& text) const { text = fromTable(in, ansi_); }
    void read(QDataStream& in, SharedWideText& text) const { text = fromTable(in, wide_); }

    template <class Text>
    static quint32 placeOf(QHash<Text, quint32>& places, QList<Text>& table, const Text& text) {
        const auto found = places.constFind(text);
        if (found != places.constEnd())
            return *found;
        table.append(text);
        return places.insert(text, quint32(table.size() - 1)).value();
    }

    // As the stream reads a list, but with no room made for more texts than
    // the bytes left could hold: each takes at least its length.
    template <class Text> static void readTable(QDataStream& in, QList<Text>& table) {
        quint32 count = 0;
        in >> count;
        if (count > quint64(in.device()->bytesAvailable()) / sizeof(quint32)) {
            in.setStatus(QDataStream::ReadCorruptData);
            return;
        }
        table.reserve(count);
        for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i)
            in >> table.emplace_back();
    }

    template <class Text> static Text fromTable(QDataStream& in, const QList<Text>& table) {
        quint32 place = 0;
        in >> place;
        if (place < quint32(table.size()))
            return table[place];
        in.setStatus(QDataStream::ReadCorruptData);
        return {};
    }

    QList<AnsiString> ansi_;
    QStringList wide_;
    QHash<AnsiString, quint32> ansiPlaces_;
    QHash<QString, quint32> widePlaces_;
};

// Every entry takes the same bytes: numbers, and places in the tables.
qsizetype entryBytes() {
    static const qsizetype bytes = [] {
        QByteArray entry;
        QDataStream out(&entry, QIODevice::WriteOnly);
        out.setVersion(kStreamVersion);
        TextTables texts;
        out << HeaderCache::Stamp{};
        texts.writeRecord(out, TWorkFilesRec{});
        return entry.size();
    }();
    return bytes;
}

// What a cache file holds before its digest, when the digest matches it; the
// payload is read where it lies, not copied.
std::optional<QByteArray> payloadOf(const QByteArray& bytes) {
    const int digestSize = QCryptographicHash::hashLength(kDigest);
    if (bytes.size() < digestSize)
        return std::nullopt;
    const QByteArray payload =
        QByteArray::fromRawData(bytes.constData(), bytes.size() - digestSize);
    if (QCryptographicHash::hash(payload, kDigest) != bytes.last(digestSize))
        return std::nullopt; // cut or corrupt
    return payload;
}

std::function<std::optional<QByteArray>()> fromFile(const QString& cacheFile) {
    return [cacheFile] { return readOwnRegularFile(cacheFile, kMaxBytes); };
}

QString canonicalFolder(const QString& folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : canonical;
}

// The caches of folders not scanned for months (a folder moved, a share
// given up; a scan that found nothing new still marks its cache used) go, so that they do not pile
// up in the user's cache folder; one still wanted is only built again.
void removeForgotten(const QFileInfo& saved) {
    constexpr int kForgottenDays = 90;
    const QDateTime before = QDateTime::currentDateTime().addDays(-kForgottenDays);
    // With what a write cut short by a crash left beside them.
    const QStringList caches{QStringLiteral("results-*.cache"),
                             QStringLiteral("results-*.cache.*")};
    for (const QFileInfo& cache : saved.dir().entryInfoList(caches, QDir::Files))
        if (cache.lastModified() < before && cache != saved)
            QFile::remove(cache.absoluteFilePath());
}

} // namespace

std::optional<HeaderCache::Stamp> HeaderCache::stampOf(const QString& path, bool* special) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    if (special)
        *special = !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
    const auto nanoseconds = [](const timespec& t) {
        return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
    };
    return Stamp{qint64(info.st_size), nanoseconds(info.st_mtim), nanoseconds(info.st_ctim),
                 quint64(info.st_ino)};
}

qint64 HeaderCache::nowNanoseconds() { return QDateTime::currentMSecsSinceEpoch() * 1'000'000; }

bool HeaderCache::mayStillBeWritten(const Stamp& stamp, qint64 nowNs) {
    const qint64 latest = std::max(stamp.modified, stamp.changed);
    return latest >= nowNs - kTickNanoseconds && latest <= nowNs + kTickNanoseconds;
}

QString HeaderCache::fileFor(const QString& resultsFolder) {
    const QByteArray key =
        QCryptographicHash::hash(canonicalFolder(resultsFolder).toUtf8(), QCryptographicHash::Sha1)
            .toHex();
    // Shared by the viewer and the companion, which scan the same folders.
    const QString caches = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (caches.isEmpty())
        return {}; // no cache folder: no cache
    return caches + QStringLiteral("/dalventa/results-") + QString::fromLatin1(key) +
           QStringLiteral(".cache");
}

HeaderCache HeaderCache::load(const QString& cacheFile, const QString& resultsFolder, Clock clock) {
    HeaderCache cache = started(resultsFolder, std::move(clock));
    cache.previous_ = readEntries(fromFile(cacheFile), cache.folder_);
    return cache;
}

HeaderCache HeaderCache::loadBeside(const QString& cacheFile, const QString& resultsFolder,
                                    Clock clock) {
    HeaderCache cache = started(resultsFolder, std::move(clock));
    cache.pending_ =
        std::async(std::launch::async, readEntries, fromFile(cacheFile), cache.folder_).share();
    return cache;
}

HeaderCache HeaderCache::fromBytes(const QByteArray& bytes, const QString& resultsFolder,
                                   Clock clock) {
    HeaderCache cache = started(resultsFolder, std::move(clock));
    cache.previous_ = readEntries([&bytes] { return std::optional(bytes); }, cache.folder_);
    return cache;
}

HeaderCache HeaderCache::started(const QString& resultsFolder, Clock clock) {
    HeaderCache cache;
    cache.folder_ = canonicalFolder(resultsFolder);
    cache.clock_ = std::move(clock);
    cache.scanStart_ = cache.clock_();
    return cache;
}

void HeaderCache::settle() const {
    if (!pending_.valid())
        return;
    previous_ = pending_.get();
    pending_ = {};
    // The hash's only owner now: marking an entry kept copies nothing, and
    // writes nothing that the readers' holds() reads.
    previous_.detach();
}

QHash<QString, HeaderCache::Entry>
HeaderCache::readEntries(const ReadBytes& read, const QString& canonicalFolder) noexcept {
    // A cache is only a shortcut: one that cannot be read (an IoError) or
    // held in memory means a scan without it, never a failed scan.
    try {
        const std::optional<QByteArray> bytes = read();
        return bytes ? entriesFrom(*bytes, canonicalFolder) : QHash<QString, Entry>();
    } catch (...) {
        return {};
    }
}

QHash<QString, HeaderCache::Entry> HeaderCache::entriesFrom(const QByteArray& bytes,
                                                            const QString& canonicalFolder) {
    const std::optional<QByteArray> payload = payloadOf(bytes);
    if (!payload)
        return {};
    QDataStream in(*payload);
    in.setVersion(kStreamVersion);
    quint32 magic = 0, version = 0, count = 0;
    QString folder;
    in >> magic >> version >> folder;
    if (magic != kMagic || version != kVersion || folder != canonicalFolder)
        return {};
    TextTables texts;
    texts.readTables(in);
    in >> count;
    // No room made for more entries than the bytes left hold.
    if (in.status() != QDataStream::Ok ||
        count > quint64(in.device()->bytesAvailable()) / entryBytes())
        return {};
    QHash<QString, Entry> entries;
    entries.reserve(count);
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        Entry entry;
        in >> entry.stamp;
        texts.readRecord(in, entry.record);
        entries.insert(entry.record.FN, std::move(entry));
    }
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return {};
    return entries;
}

void HeaderCache::markUsed(const QString& cacheFile) {
    // Kept for the user alone also where an earlier version left it open.
    makePrivateFolder(QFileInfo(cacheFile).path());
    touchPrivateFile(cacheFile);
}

bool HeaderCache::unchanged() const {
    settle();
    return keptCount_ == previous_.size() && added_.isEmpty() && misses_ == 0;
}

int HeaderCache::previousCount() const {
    settle();
    return int(previous_.size());
}

bool HeaderCache::save(const QString& cacheFile) const {
    const QByteArray payload = savedPayload();
    // One a load would not read is not written: it would cost the next
    // scans their cache, and the disk its room.
    if (payload.size() + QCryptographicHash::hashLength(kDigest) > kMaxBytes)
        return false;
    // Pupils' names and marks, on a computer others may use too.
    const bool saved =
        makePrivateFolder(QFileInfo(cacheFile).path()) &&
        replaceWithPrivateFile(cacheFile, payload + QCryptographicHash::hash(payload, kDigest));
    if (saved)
        removeForgotten(QFileInfo(cacheFile));
    return saved;
}

QByteArray HeaderCache::savedPayload() const {
    settle();
    TextTables texts;
    QByteArray records;
    QDataStream recordsOut(&records, QIODevice::WriteOnly);
    recordsOut.setVersion(kStreamVersion);
    quint32 count = 0;
    const auto write = [&](const Entry& entry) {
        recordsOut << entry.stamp;
        texts.writeRecord(recordsOut, entry.record);
        ++count;
    };
    for (auto it = previous_.cbegin(); it != previous_.cend(); ++it)
        if (it->kept && !added_.contains(it.key()))
            write(*it);
    for (const Entry& entry : added_)
        write(entry);

    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << kMagic << kVersion << folder_;
    texts.writeTables(out);
    out << count;
    return payload + records;
}

bool HeaderCache::holds(const QString& path, const Stamp& stamp) const {
    Q_ASSERT(!pending_.valid()); // settled: nothing replaces the hash any more
    // Read-only: lookup changes no entry's stamp, nor what the hash holds.
    const auto found = previous_.constFind(path);
    return found != previous_.constEnd() && found->stamp == stamp;
}

const TWorkFilesRec* HeaderCache::lookup(const QString& path, const Stamp& stamp) {
    settle();
    const auto found = previous_.find(path);
    if (found == previous_.end() || !(found->stamp == stamp)) {
        ++misses_;
        return nullptr;
    }
    if (!found->kept) {
        found->kept = true;
        ++keptCount_;
    }
    return &found->record;
}

void HeaderCache::put(const TWorkFilesRec& record, const Stamp& stamp, qint64 readAt) {
    settle();
    const auto previous = previous_.find(record.FN);
    if (previous != previous_.end() && !(previous->stamp == stamp))
        restamped_.append(record.FN);
    const qint64 racy = scanStart_ - kTickNanoseconds;
    if (stamp.modified >= racy || stamp.changed >= racy) {
        ++misses_; // read again next time
        if (previous != previous_.end() && !previous->kept) {
            previous->kept = true;
            ++keptCount_;
        }
        // Judged when read: a long scan of a share meets files written after
        // it began.
        if (mayStillBeWritten(stamp, readAt))
            unsettled_.append(record.FN);
        return;
    }
    added_.insert(record.FN, Entry{stamp, record});
}

void HeaderCache::keepUnreached() {
    settle();
    for (Entry& entry : previous_)
        entry.kept = true;
    keptCount_ = int(previous_.size());
}
