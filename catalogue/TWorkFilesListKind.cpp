#include "catalogue/TWorkFilesListKind.h"

#include "catalogue/FolderListing.h"
#include "catalogue/HeaderCache.h"
#include "common/DateTimeValue.h"
#include "common/Messages.h"
#include "common/ReadersInOrder.h"
#include "common/RegularFile.h"
#include "formats/TRezultListsKind.h"

#include <QSet>

namespace {

constexpr GridColumn<TWorkFilesRec> kMainColumns[] = {
    {u"Ученик", 120, [](const TWorkFilesRec& r) { return ansiToWide(r.FIO); }},
    {u"Тема урока", 120, [](const TWorkFilesRec& r) { return ansiToWide(r.MySubTheme); }},
    {u"Оценка", 30, [](const TWorkFilesRec& r) { return QString::number(r.ResScore); }},
    {u"Предмет", 120, [](const TWorkFilesRec& r) { return ansiToWide(r.MySubject); }},
    {u"Раздел", 120, [](const TWorkFilesRec& r) { return ansiToWide(r.MyTheme); }},
};

// A header's date-time as the testing station wrote it; the time of the scan
// when it does not read as one. The clock is read only then: reading it costs
// more than the parse.
double headerDateTime(const AnsiString& text) {
    const std::optional<double> parsed = DateTimeValue::parse(ansiToWide(text));
    return parsed ? *parsed : DateTimeValue::now();
}

// What a reader found of one file.
struct HeaderRead {
    enum class Found { Record, Cached, Writing, Unreadable };
    Found found = Found::Record;
    std::optional<HeaderCache::Stamp> stamp;
    std::optional<TWorkFilesRec> record; // when Found::Record
    QString unreadable;                  // why, when Found::Unreadable
    qint64 readAt = 0;                   // by the cache's clock
};

AnsiString cut(const AnsiString& text) { return text.left(TWorkFilesListKind::FieldBytes); }

TWorkFilesRec recordFromHeader(const TResultTableKind& header, const QString& path) {
    TWorkFilesRec record;
    record.MyClass = cut(header.MyClass);
    record.MyClassLitera = cut(header.MyClassLitera);
    record.MySubject = cut(header.MySubject);
    record.MyTheme = cut(header.MyTheme);
    record.MySubTheme = cut(header.MySubTheme);
    record.FIO = cut(header.FIO);
    record.ResScore = header.ResScore;
    record.MyLessonType = header.MyLessonType;
    record.MyScript = ansiToWide(cut(header.MyScript));
    record.MyDateTime = headerDateTime(header.MyTestDateTime);
    record.FN = path;
    return record;
}

// By the modification time, which every write moves: a file copied with
// its old time kept gets that time once its bytes are all there.
bool changedRecently(const HeaderCache::Stamp& stamp, qint64 nowNs) {
    return stamp.modified >= nowNs - TWorkFilesListKind::RecentNanoseconds;
}

// The header of a result changed lately comes from the whole file, which
// must hold every block; of one settled long ago, from its first lines.
// False when the file is not whole yet.
bool readHeader(TResultTableKind& header, const QString& path, bool recent) {
    if (!recent) {
        header.LoadCFFromFile(path);
        return true;
    }
    const std::optional<QByteArray> bytes = readRegularFile(path, TResultTableKind::WholeBound);
    if (bytes && !TRezultListsKind::HoldsEveryBlock(*bytes))
        return false;
    header.LoadCFFromBytes(bytes.value_or(QByteArray()));
    return true;
}

// Done by a reader: the file's stamp, and its header unless the cache holds
// it unchanged. Stamped before the read: a file changed meanwhile is read
// again next time.
HeaderRead readFile(const QString& path, HeaderCache* cache) {
    using Found = HeaderRead::Found;
    HeaderRead read;
    bool special = false;
    read.stamp = HeaderCache::stampOf(path, &special);
    if (special) {
        read.found = Found::Unreadable;
        read.unreadable =
            QStringLiteral("Файл %1 не прочитан: это не обычный файл, а канал или устройство")
                .arg(path);
        return read;
    }
    if (cache && read.stamp && cache->holds(path, *read.stamp)) {
        read.found = Found::Cached;
        return read;
    }
    const qint64 now = cache ? cache->now() : HeaderCache::nowNanoseconds();
    TResultTableKind header;
    try {
        if (!readHeader(header, path, read.stamp && changedRecently(*read.stamp, now))) {
            read.found = Found::Writing;
            return read;
        }
    } catch (const FileTooLarge& tooLarge) {
        read.found = Found::Unreadable;
        read.unreadable = tooLarge.message();
        return read;
    }
    read.record = recordFromHeader(header, path);
    read.readAt = now; // with the stamp, just before the read
    return read;
}

} // namespace

bool TWorkFilesListKind::SearchRSLByPath(const QString& mypath, const ScanProgress& progress,
                                         HeaderCache* cache, LeftOut* leftOut) {
    Clear();
    const QString ext = QStringLiteral(".rsl");
    const auto goOn = [&progress] { return !progress || progress(0, 0); };
    QStringList paths;
    bool whole = AllFilesByPathToSL(mypath, ext, &paths, goOn);
    if (!goOn())
        return false;
    whole &= AllFilesInDirToSL(mypath, ext, &paths);
    if (paths.isEmpty())
        return whole;
    LeftOut ownLeftOut;
    try {
        whole &= addFromHeaders(paths, progress, cache, leftOut ? *leftOut : ownLeftOut);
    } catch (const std::exception&) {
        Messages::show(
            listingProblemMessage(QStringLiteral("TWorkFilesListKind.SearchRSLByPath"), mypath));
        return false;
    }
    for (const QString& message : ownLeftOut.unreadable)
        Messages::show(message);
    return whole;
}

bool TWorkFilesListKind::addFromHeaders(const QStringList& paths, const ScanProgress& progress,
                                        HeaderCache* cache, LeftOut& leftOut) {
    using Found = HeaderRead::Found;
    reserveMore(paths.size());
    QSet<QString> listed;
    if (cache)
        cache->settle(); // asked by the readers from here on
    const auto read = [cache, &paths](qsizetype index) { return readFile(paths[index], cache); };
    qsizetype done = 0;
    // Asked before every file: on a slow share one file may take a while.
    const auto goOn = [&] { return !progress || progress(int(done), int(paths.size())); };
    const auto take = [&](qsizetype index, HeaderRead header) {
        ++done;
        const QString& path = paths[index];
        if (listed.contains(path))
            return;
        listed.insert(path);
        switch (header.found) {
        case Found::Unreadable:
            leftOut.unreadable.append(header.unreadable);
            return;
        case Found::Writing:
            leftOut.writing.append(path);
            return;
        case Found::Cached:
            AddTWorkFilesRec(*cache->lookup(path, *header.stamp));
            return;
        case Found::Record:
            if (cache && header.stamp)
                cache->put(*header.record, *header.stamp, header.readAt);
            AddTWorkFilesRec(std::move(*header.record));
            return;
        }
    };
    return readInOrder(paths.size(), read, goOn, take);
}

void TWorkFilesListKind::ToSGMain(StringGrid& sg) const { toGrid(sg, kMainColumns); }

std::span<const GridColumn<TWorkFilesRec>> TWorkFilesListKind::mainColumns() {
    return kMainColumns;
}
