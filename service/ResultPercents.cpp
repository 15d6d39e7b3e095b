/*
 * Works out percents of results away from the catalogue and keeps them in known_, by file and
 * time. A caller asks through lookup(), which collects what is not known yet; read() takes that
 * list, fills known_ and emits ready(), after which the same questions find answers.
 */
#include "service/ResultPercents.h"

#include "catalogue/ResultPoints.h"
#include "common/ReadersInOrder.h"
#include "service/BackgroundReading.h"

ResultPercents::ResultPercents(QObject* parent)
    : QObject(parent)
    , reading_(new BackgroundReading(this)) {
    connect(reading_, &BackgroundReading::progress, this, &ResultPercents::progress);
}

std::optional<std::optional<double>> ResultPercents::of(const TWorkFilesRec& r) const {
    const auto found = known_.constFind(r.FN);
    // A record with another time than the one kept counts as unread, so a rewritten result is read
    // anew.
    if (found == known_.constEnd() || found->when != r.MyDateTime)
        return std::nullopt;
    return found->percent;
}

std::function<std::optional<double>(int)> ResultPercents::lookup(const TWorkFilesList& catalogue,
                                                                 QList<Wanted>* unread) const {
    // The catalogue and unread are held by reference and pointer, so both must outlive the
    // returned function.
    return [this, &catalogue, unread](int index) -> std::optional<double> {
        const TWorkFilesRec& r = catalogue.aTWorkFilesRec()[size_t(index)];
        if (const auto known = of(r))
            return *known;
        unread->append({r.FN, r.MyDateTime});
        return std::nullopt;
    };
}

void ResultPercents::read(const QList<Wanted>& results) {
    reading_->read(
        [this, results](const BackgroundReading::Progress& progress) -> std::function<void()> {
            QHash<QString, Known> read;
            bool stopped = false;
            readInOrder(
                results.size(),
                [&results](qsizetype i) -> std::optional<double> {
                    const std::optional<TRezultListsKind> result = readWholeResult(results[i].file);
                    return result ? ResultPoints::of(result->ResultTable).percent() : std::nullopt;
                },
                [&] { return !stopped; },
                [&](qsizetype i, std::optional<double> percent) {
                    // Gathered in a local hash, not in known_: a reading stopped after 3 of 5
                    // results adds nothing.
                    read.insert(results[i].file, {results[i].when, percent});
                    stopped = !progress(int(i + 1), int(results.size()));
                });
            if (stopped)
                return {};
            return [this, read = std::move(read)] {
                // Replaces older entries of the same files, and comes before ready() so that its
                // receivers find the new percents.
                known_.insert(read);
                emit ready();
            };
        });
}

void ResultPercents::cancel() { reading_->cancel(); }

bool ResultPercents::forget(const QStringList& files) {
    bool forgot = false;
    for (const QString& file : files)
        forgot |= known_.remove(file) > 0;
    return forgot;
}
