#include "catalogue/HeaderCache.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

#include <sys/stat.h>

namespace {

constexpr quint32 kMagic = 0x444c5643; // "DLVC"
constexpr quint32 kVersion = 2;
// A coarse file clock's tick: FAT keeps times to 2 s.
constexpr qint64 kRacyNanoseconds = 2'000'000'000;
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_4;
// Finds a cut or damaged file; nothing here is secret, so the quickest.
constexpr auto kDigest = QCryptographicHash::Md5;

QDataStream& operator<<(QDataStream& out, const HeaderCache::Stamp& s) {
    return out << s.size << s.modified << s.changed << s.inode << s.device;
}

QDataStream& operator>>(QDataStream& in, HeaderCache::Stamp& s) {
    return in >> s.size >> s.modified >> s.changed >> s.inode >> s.device;
}

void writeRecord(QDataStream& out, const TWorkFilesRec& r) {
    std::apply([&out](const auto&... field) { ((out << field), ...); },
               TWorkFilesRec::dataFields(r));
}

void readRecord(QDataStream& in, TWorkFilesRec& r) {
    std::apply([&in](auto&... field) { ((in >> field), ...); }, TWorkFilesRec::dataFields(r));
}

QString canonicalFolder(const QString& folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : canonical;
}

} // namespace

std::optional<HeaderCache::Stamp> HeaderCache::stampOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    const auto nanoseconds = [](const timespec& t) {
        return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
    };
    return Stamp{qint64(info.st_size), nanoseconds(info.st_mtim), nanoseconds(info.st_ctim),
                 quint64(info.st_ino), quint64(info.st_dev)};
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

HeaderCache HeaderCache::load(const QString& cacheFile, const QString& resultsFolder) {
    HeaderCache cache;
    cache.folder_ = canonicalFolder(resultsFolder);
    cache.scanStart_ = QDateTime::currentMSecsSinceEpoch() * 1'000'000;
    QFile file(cacheFile);
    // A school's cache takes some tens of megabytes; a larger file is no
    // cache of ours, and is not read into memory.
    constexpr qint64 kMaxBytes = qint64(1) << 30;
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxBytes)
        return cache;
    const QByteArray bytes = file.readAll();
    const int digestSize = QCryptographicHash::hashLength(kDigest);
    if (bytes.size() < digestSize)
        return cache;
    const QByteArray payload = bytes.first(bytes.size() - digestSize);
    if (QCryptographicHash::hash(payload, kDigest) != bytes.last(digestSize))
        return cache; // cut or corrupt

    QDataStream in(payload);
    in.setVersion(kStreamVersion);
    quint32 magic = 0, version = 0, count = 0;
    QString folder;
    in >> magic >> version >> folder >> count;
    if (magic != kMagic || version != kVersion || folder != cache.folder_)
        return cache;
    QHash<QString, Entry> entries;
    // An entry takes more than 16 bytes: no count the file cannot hold.
    entries.reserve(qsizetype(std::min<qint64>(count, payload.size() / 16)));
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        Entry entry;
        in >> entry.stamp;
        readRecord(in, entry.record);
        entries.insert(entry.record.FN, std::move(entry));
    }
    if (in.status() == QDataStream::Ok && in.atEnd())
        cache.previous_ = std::move(entries);
    return cache;
}

bool HeaderCache::save(const QString& cacheFile) const {
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << kMagic << kVersion << folder_ << quint32(current_.size());
    for (const Entry& entry : current_) {
        out << entry.stamp;
        writeRecord(out, entry.record);
    }
    QDir().mkpath(QFileInfo(cacheFile).path());
    QSaveFile file(cacheFile);
    return file.open(QIODevice::WriteOnly) && file.write(payload) == payload.size() &&
           file.write(QCryptographicHash::hash(payload, kDigest)) > 0 && file.commit();
}

std::optional<TWorkFilesRec> HeaderCache::lookup(const QString& path, const Stamp& stamp) {
    const auto found = previous_.constFind(path);
    if (found == previous_.constEnd() || !(found->stamp == stamp)) {
        ++misses_;
        return std::nullopt;
    }
    return found->record;
}

void HeaderCache::put(const TWorkFilesRec& record, const Stamp& stamp) {
    const qint64 racy = scanStart_ - kRacyNanoseconds;
    if (stamp.modified >= racy || stamp.changed >= racy) {
        ++misses_; // read again next time
        return;
    }
    current_.insert(record.FN, Entry{stamp, record});
}

void HeaderCache::keepUnreached() {
    for (auto it = previous_.cbegin(); it != previous_.cend(); ++it)
        if (!current_.contains(it.key()))
            current_.insert(it.key(), it.value());
}
