#include "catalogue/TWorkFilesListKind.h"

#include "catalogue/FolderListing.h"
#include "catalogue/HeaderCache.h"
#include "common/DateTimeValue.h"
#include "common/Messages.h"
#include "common/ReadersInOrder.h"
#include "formats/TResultTableKind.h"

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
    std::optional<HeaderCache::Stamp> stamp;
    std::optional<TWorkFilesRec> record; // none when the cache holds it unchanged
    qint64 readAt = 0;                   // by the cache's clock
};

TWorkFilesRec recordFromHeader(TResultTableKind& header, const QString& path) {
    header.LoadCFFromFile(path);
    TWorkFilesRec record;
    record.MyClass = header.MyClass;
    record.MyClassLitera = header.MyClassLitera;
    record.MySubject = header.MySubject;
    record.MyTheme = header.MyTheme;
    record.MySubTheme = header.MySubTheme;
    record.FIO = header.FIO;
    record.ResScore = header.ResScore;
    record.MyScript = ansiToWide(header.MyScript);
    record.MyDateTime = headerDateTime(header.MyTestDateTime);
    record.FN = path;
    return record;
}

} // namespace

bool TWorkFilesListKind::SearchRSLByPath(const QString& mypath, const ScanProgress& progress,
                                         HeaderCache* cache) {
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
    try {
        whole &= addFromHeaders(paths, progress, cache);
    } catch (const std::exception&) {
        Messages::show(
            listingProblemMessage(QStringLiteral("TWorkFilesListKind.SearchRSLByPath"), mypath));
        return false;
    }
    return whole;
}

bool TWorkFilesListKind::addFromHeaders(const QStringList& paths, const ScanProgress& progress,
                                        HeaderCache* cache) {
    reserveMore(paths.size());
    QSet<QString> listed;
    if (cache)
        cache->settle(); // asked by the readers from here on
    // On the readers: the file's stamp, and its header unless the cache
    // holds it unchanged. Stamped before the read: a file changed meanwhile
    // is read again next time.
    const auto read = [cache, &paths](qsizetype index) {
        const QString& path = paths[index];
        HeaderRead header;
        header.stamp = cache ? HeaderCache::stampOf(path) : std::nullopt;
        if (!header.stamp || !cache->holds(path, *header.stamp)) {
            TResultTableKind file;
            header.record = recordFromHeader(file, path);
            header.readAt = cache ? cache->now() : 0;
        }
        return header;
    };
    qsizetype done = 0;
    // Asked before every file: on a slow share one file may take a while.
    const auto goOn = [&] { return !progress || progress(int(done), int(paths.size())); };
    const auto take = [&](qsizetype index, HeaderRead header) {
        ++done;
        const QString& path = paths[index];
        if (listed.contains(path))
            return;
        listed.insert(path);
        if (!header.record) {
            AddTWorkFilesRec(*cache->lookup(path, *header.stamp));
            return;
        }
        if (header.stamp)
            cache->put(*header.record, *header.stamp, header.readAt);
        AddTWorkFilesRec(std::move(*header.record));
    };
    return readInOrder(paths.size(), read, goOn, take);
}

void TWorkFilesListKind::ToSGMain(StringGrid& sg) const { toGrid(sg, kMainColumns); }

std::span<const GridColumn<TWorkFilesRec>> TWorkFilesListKind::mainColumns() {
    return kMainColumns;
}
