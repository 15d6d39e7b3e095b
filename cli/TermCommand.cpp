// term: the term's figures per class, parallel and subject and for the
// school, as a deputy head hands them in.

#include "catalogue/TermFigures.h"
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Destination.h"
#include "cli/FigureJson.h"
#include "cli/ReportOptions.h"
#include "cli/ScanFilters.h"
#include "cli/TextOutput.h"
#include "reports/TermColumns.h"
#include "reports/TermReport.h"

using namespace TextOutput;

namespace {

// The column set decides which members a row gets, so one function serves the class, parallel and
// school tables. The default separator of jsonArray puts each object on its own line, and no rows
// give [].
QString rowsJson(const FigureColumns<TermFigures::Row>& columns,
                 const std::vector<TermFigures::Row>& rows) {
    QStringList out;
    for (const TermFigures::Row& row : rows)
        out.append(jsonObject(figureMembers(columns, row)));
    return jsonArray(out);
}

// A date given, as ISO writes it; null without it.
QString dayJson(const Arguments& args, const char* option) {
    if (!args.has(QLatin1String(option)))
        return QStringLiteral("null");
    // The text needs no check here, because runTerm builds the Filters first and a date that is
    // malformed or not in the calendar ends the command there. 05.03.2024 comes out as
    // "2024-03-05".
    return jsonString(
        QDate::fromString(args.option(QLatin1String(option)), QStringLiteral("dd.MM.yyyy"))
            .toString(Qt::ISODate));
}

QString typesJson(const LessonTypes& types) {
    // null stands for no limit by type. A narrower choice is listed as bare numbers on one line,
    // such as [2, 5].
    if (types.isAll())
        return QStringLiteral("null");
    QStringList codes;
    for (const qint32 code : types.codes())
        codes.append(QString::number(code));
    return jsonArray(codes, QStringLiteral(", "));
}

QString termJson(const TermFigures& term, const Arguments& args, const LessonTypes& types) {
    // jsonObject copies values as they are, so each one must already be JSON text: that is why the
    // name of the counting goes through jsonString.
    return jsonObject({{"counting", jsonString(AttemptChoice::name(term.counting))},
                       {"from", dayJson(args, "from")},
                       {"to", dayJson(args, "to")},
                       {"types", typesJson(types)},
                       {"rows", rowsJson(TermColumns::classes(), term.rows)},
                       {"parallels", rowsJson(TermColumns::parallels(), term.parallels)},
                       {"school", rowsJson(TermColumns::school(), term.school)},
                       {"total", jsonObject(figureMembers(TermColumns::figures(), term.total))}});
}

} // namespace

int runTerm(const QStringList& words) {
    const Arguments args(
        words,
        QStringList{"class", "letter", "subject", "from", "to", "type", "attempts", "classes"} +
            Destination::kReportOptions + ScanFilters::scanOptionNames(),
        {"no-cache"});
    const QString folder = args.positional(0, "каталог с результатами");
    // Filters and options are worked out before the scan, so a mistyped date or type fails before
    // the folder is read.
    const ScanFilters::Filters filters = ScanFilters::Filters::of(args);
    TermFigures::Options options;
    // A term counts each pupil's last try at each lesson unless asked otherwise.
    options.attempts = ReportOptions::attemptsOf(args, Attempts::Last);
    const Destination to =
        Destination::of(args, Destination::kReportFormats, QStringLiteral("json"));
    const std::optional<ClassFolder> classes = ReportOptions::classesOf(args);
    // options holds a bare pointer into classes, which has to outlive the call of TermFigures::of;
    // null means no class list.
    options.classes = classes ? &*classes : nullptr;
    TWorkFilesListKind catalogue;
    if (const int failed =
            ScanFilters::scanWhole(args, folder, catalogue, QStringLiteral("итоги не подведены")))
        return failed;
    // These are positions in catalogue, which must not be reordered or refilled while they are in
    // use.
    const std::vector<int> chosen = filters.indexes(catalogue);
    if (chosen.empty())
        return ScanFilters::nothingFound();
    // Set for Best alone, and from the whole catalogue, so it has to wait until the scan has
    // filled it.
    if (options.attempts == Attempts::Best)
        options.percentOf = ReportOptions::percentsFrom(catalogue);
    const TermFigures term = TermFigures::of(catalogue, chosen, options);
    deliver(
        to, [&] { return termJson(term, args, filters.types); },
        [&] {
            // front() has a record to give, since an empty choice has already returned.
            const ReportScope scope =
                ScanFilters::scopeOf(args, catalogue.aTWorkFilesRec()[size_t(chosen.front())]);
            if (to.format == QStringLiteral("pdf"))
                return QList<ReportTable>{termPaperReport(term, scope)};
            return termReports(term, scope);
        });
    return 0;
}
