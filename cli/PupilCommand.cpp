// pupil: one pupil's results over the year with the mean mark, the mean
// percent and the trend, in all and per subject, printed or written as a
// file for people.

#include "catalogue/AttemptChoice.h"
#include "catalogue/PupilCard.h"
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Destination.h"
#include "cli/FigureJson.h"
#include "cli/ScanFilters.h"
#include "cli/TextOutput.h"
#include "reports/PupilColumns.h"
#include "reports/PupilReport.h"

using namespace TextOutput;

namespace {

QString cardJson(const PupilCard& card) {
    QStringList results;
    for (const PupilCard::Result& r : card.results)
        results.append(jsonObject(figureMembers(PupilResults::columns(), r)));
    QStringList subjects;
    for (const PupilCard::Subject& s : card.subjects)
        subjects.append(jsonObject(figureMembers(PupilSubjects::columns(), s)));
    QStringList unreadable;
    for (const QString& file : card.unreadable)
        unreadable.append(jsonString(file));
    return jsonObject({{"results", jsonArray(results)},
                       {"meanMark", jsonNumber(card.meanMark)},
                       {"meanPercent", jsonNumber(card.meanPercent)},
                       {"trend", jsonNumber(card.trend)},
                       {"subjects", jsonArray(subjects)},
                       // Every result of the pupil's counts, as the other
                       // commands name what theirs count.
                       {"counting", jsonString(AttemptChoice::name(Attempts::All))},
                       {"unreadable", jsonArray(unreadable)}});
}

// The pupil exactly as typed; none when the results' code page cannot hold
// it, so that no "?" in its place matches a result.
std::optional<PupilCard::Pupil> typedPupil(const Arguments& args) {
    QStringList typed;
    for (const char* name : {"class", "letter", "name"}) {
        if (!args.has(QLatin1String(name)))
            throw UsageError(QStringLiteral("Укажите ученика: --class, --letter и --name"));
        typed.append(args.option(QLatin1String(name)));
    }
    for (const QString& text : typed)
        if (!fitsAnsiCodePage(text))
            return std::nullopt;
    return PupilCard::Pupil{wideToAnsi(typed[0]), wideToAnsi(typed[1]), wideToAnsi(typed[2])};
}

} // namespace

int runPupil(const QStringList& words) {
    const Arguments args(words,
                         QStringList{"class", "letter", "name", "subject", "from", "to", "type"} +
                             Destination::kReportOptions + ScanFilters::scanOptionNames(),
                         {"no-cache"});
    const QString folder = args.positional(0, "каталог с результатами");
    const std::optional<PupilCard::Pupil> pupil = typedPupil(args);
    const ScanFilters::Filters filters = ScanFilters::Filters::of(args);
    const Destination to =
        Destination::of(args, Destination::kReportFormats, QStringLiteral("json"));
    TWorkFilesListKind catalogue;
    if (const int failed = ScanFilters::scanWhole(args, folder, catalogue,
                                                  QStringLiteral("карточка не составлена")))
        return failed;
    const QString name = args.option(QStringLiteral("name"));
    const QString schoolClass = ReportScope::className(args.option(QStringLiteral("class")),
                                                       args.option(QStringLiteral("letter")));
    const QStringList files =
        pupil ? PupilCard::pupilFiles(catalogue, filters.indexes(catalogue), *pupil)
              : QStringList();
    if (files.isEmpty())
        return ScanFilters::nothingFound(
            QStringLiteral("нет результатов ученика %1 (%2), которые проходят фильтры")
                .arg(name, schoolClass));
    const PupilCard card = PupilCard::of(files);
    // Gone or damaged since the scan: the rest still make a valid card.
    for (const QString& file : card.unreadable)
        err(QStringLiteral("Результат %1 не удалось прочитать; карточка составлена без него\n")
                .arg(file));
    if (card.results.empty()) {
        err(QStringLiteral("Ни один результат ученика %1 не удалось прочитать\n").arg(name));
        return 1;
    }
    deliver(
        to, [&] { return cardJson(card); },
        [&] {
            const TWorkFilesRec& passed =
                catalogue.aTWorkFilesRec()[size_t(catalogue.GetNumByFN(files.first()))];
            return pupilReports(card, pupilScope(*pupil, ScanFilters::scopeOf(args, passed)));
        });
    return 0;
}
