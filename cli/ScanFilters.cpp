/*
 * Turns filter options into one Filters value, runs the scan of the results folder, and picks the
 * records that match. Filters::of checks the words and also sets the shared number of readers, so
 * it has to run before scanWhole for --readers to have effect. Both select and indexes decide
 * through passes, so a copied list and a list of positions agree. Slips in the words are thrown as
 * UsageError, while trouble met by the scan, or an empty selection, becomes an exit code.
 */
#include "cli/ScanFilters.h"

#include "catalogue/FoldedText.h"
#include "catalogue/ScanOutcome.h"
#include "cli/Arguments.h"
#include "cli/TextOutput.h"
#include "common/DateTimeValue.h"
#include "common/ReadersInOrder.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <limits>

using namespace TextOutput;

namespace {

// Gives the first moment of the day for --from and 23:59:59.999 for --to, so the closing day
// counts whole: with the same day in both options, a record made at 14:30 that day passes.
// startOfDay is used because in some time zones a clock change leaves a day without midnight.
double dayBound(const QString& text, bool endOfDay, const char* option) {
    const QDate day = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
    if (!day.isValid()) {
        // A date in the right form that the calendar lacks (31.02, month 13) is
        // another slip than a date written otherwise, and is told as such.
        static const QRegularExpression form(QStringLiteral("^[0-9]{2}\\.[0-9]{2}\\.[0-9]{4}$"));
        if (form.match(text).hasMatch())
            throw UsageError(
                QStringLiteral("Дата %1 (%2) не существует").arg(text, QLatin1String(option)));
        throw UsageError(
            QStringLiteral("Дата %1 не в виде ДД.ММ.ГГГГ (%2)").arg(text, QLatin1String(option)));
    }
    return DateTimeValue::fromQDateTime(endOfDay ? QDateTime(day, QTime(23, 59, 59, 999))
                                                 : day.startOfDay());
}

// Both bounds 0 mean every date, as in the viewer; one bound alone leaves the
// other side open.
std::pair<double, double> dateRange(const Arguments& args) {
    const bool from = args.has(QStringLiteral("from"));
    const bool to = args.has(QStringLiteral("to"));
    if (!from && !to)
        return {0, 0};
    // lowest() is the most negative double; min() would be the smallest positive one and would not
    // leave the early side open.
    return {from ? dayBound(args.option(QStringLiteral("from")), false, "--from")
                 : std::numeric_limits<double>::lowest(),
            to ? dayBound(args.option(QStringLiteral("to")), true, "--to")
               : std::numeric_limits<double>::max()};
}

int readersOf(const Arguments& args) {
    if (!args.has(QStringLiteral("readers")))
        return Readers::kDefault;
    bool isNumber = false;
    const int readers = args.option(QStringLiteral("readers")).toInt(&isNumber);
    // toInt clears isNumber for words and for numbers that do not fit an int, so "abc", "0" and a
    // number above kMost all end in the same message.
    if (!isNumber || readers < 1 || readers > Readers::kMost)
        throw UsageError(QStringLiteral("--readers: нужно число от 1 до %1, а не «%2»")
                             .arg(Readers::kMost)
                             .arg(args.option(QStringLiteral("readers"))));
    return readers;
}

// Both Filters::of and scopeOf take the types from here, so the types a report names are those its
// records were filtered by.
LessonTypes typesOf(const Arguments& args) {
    if (!args.has(QStringLiteral("type")))
        return LessonTypes::all();
    const QString given = args.option(QStringLiteral("type"));
    if (const std::optional<LessonTypes> types = LessonTypes::parse(given))
        return *types;
    throw UsageError(QStringLiteral("--type: нужны номера типов урока от 0 до %1 через запятую "
                                    "или тренировочный, опрос, контрольная, а не «%2»")
                         .arg(LessonTypes::kLast)
                         .arg(given));
}

} // namespace

// The option names stand without dashes and in three groups, so a command can accept just those it
// supports; runScan joins all three.
const QStringList& ScanFilters::optionNames() {
    static const QStringList names = {"class", "letter", "subject", "student",
                                      "from",  "to",     "type"};
    return names;
}

const QStringList& ScanFilters::lessonOptionNames() {
    static const QStringList names = {"theme", "lesson"};
    return names;
}

const QStringList& ScanFilters::scanOptionNames() {
    static const QStringList names = {"readers"};
    return names;
}

// Texts are taken from a record that passed the filters, not from the typed words, so the report
// shows them as the catalogue spells them. An option left out, or given as «Все» in whatever form
// folds to the same text, stays empty and does not narrow the scope.
ReportScope ScanFilters::scopeOf(const Arguments& args, const TWorkFilesRec& passed) {
    static const QString all = FoldedText::of(QStringLiteral("Все"));
    const auto chosen = [&](const char* name, const AnsiString& value) {
        const QString given = FoldedText::of(args.option(QLatin1String(name)));
        return given.isEmpty() || given == all ? QString() : ansiToWide(value);
    };
    ReportScope scope;
    scope.schoolClass = ReportScope::className(chosen("class", passed.MyClass),
                                               chosen("letter", passed.MyClassLitera));
    scope.subject = chosen("subject", passed.MySubject);
    scope.student = chosen("student", passed.FIO);
    if (const LessonTypes types = typesOf(args); !types.isAll())
        scope.lessonType = types.names();
    const auto day = [&](const char* name) -> std::optional<QDate> {
        if (!args.has(QLatin1String(name)))
            return std::nullopt;
        // The day is not checked again: Filters::of must have accepted the same arguments before,
        // or a wrong date would come through as an invalid QDate.
        return QDate::fromString(args.option(QLatin1String(name)), QStringLiteral("dd.MM.yyyy"));
    };
    scope.from = day("from");
    scope.to = day("to");
    return scope;
}

ScanFilters::Filters ScanFilters::Filters::of(const Arguments& args) {
    // Told with the other slips, before a file is read.
    Readers::setCount(readersOf(args));
    // «Все» counts as no filter. The texts are folded once here, so passes can hand them to
    // FoldedText::matches for every record without folding them again.
    static const QString all = FoldedText::of(QStringLiteral("Все"));
    const auto text = [&](const char* name) {
        const QString value = FoldedText::of(args.option(QLatin1String(name)));
        return value == all ? QString() : value;
    };
    const auto [from, to] = dateRange(args);
    // Values are matched to the fields by position. The first six are all strings, so swapping two
    // would still compile and filter by the wrong field.
    return {text("class"),
            text("letter"),
            text("subject"),
            text("student"),
            text("theme"),
            text("lesson"),
            from,
            to,
            typesOf(args)};
}

// A record must meet every condition, and an empty text filter lets all values through. Both date
// bounds are inclusive.
bool ScanFilters::Filters::passes(const TWorkFilesRec& r) const {
    const auto passesText = [](const AnsiString& value, const QString& filter) {
        return filter.isEmpty() || FoldedText::matches(value, filter);
    };
    return passesText(r.MyClass, myClass) && passesText(r.MyClassLitera, letter) &&
           passesText(r.MySubject, subject) && passesText(r.FIO, student) &&
           passesText(r.MyTheme, theme) && passesText(r.MySubTheme, lesson) &&
           types.passes(r.MyLessonType) &&
           ((from == 0 && to == 0) || (from <= r.MyDateTime && r.MyDateTime <= to));
}

// Gives positions in ascending order, which hold only as long as the catalogue is not sorted or
// changed afterwards.
std::vector<int> ScanFilters::Filters::indexes(const TWorkFilesList& catalogue) const {
    const auto& records = catalogue.aTWorkFilesRec();
    std::vector<int> passed;
    for (size_t i = 0; i < records.size(); ++i)
        if (passes(records[i]))
            passed.push_back(int(i));
    return passed;
}

// Adds to dest without emptying it first; a caller that wants only this selection passes a new
// list, as runScan does.
void ScanFilters::Filters::select(const TWorkFilesList& catalogue, TWorkFilesList* dest) const {
    for (const TWorkFilesRec& r : catalogue.aTWorkFilesRec())
        if (passes(r))
            dest->AddTWorkFilesRec(r);
}

int ScanFilters::nothingFound(const QString& what) {
    err(what.isEmpty() ? QStringLiteral("Ничего не найдено\n")
                       : QStringLiteral("Ничего не найдено: %1\n").arg(what));
    return kNothingFound;
}

int ScanFilters::scanWhole(const Arguments& args, const QString& folder,
                           TWorkFilesListKind& catalogue, const QString& notDone) {
    TWorkFilesListKind::LeftOut leftOut;
    // Either way fills the same catalogue and leftOut, so the messages and exit codes below do not
    // depend on whether the cache was used.
    const bool whole = args.has(QStringLiteral("no-cache"))
                           ? catalogue.SearchRSLByPath(folder, {}, nullptr, &leftOut)
                           : scanThroughCache(catalogue, folder, {}, nullptr, &leftOut);
    for (const QString& message : leftOut.unreadable)
        err(message + QLatin1Char('\n'));
    for (const QString& file : leftOut.writing)
        err(QStringLiteral("Файл %1 ещё записывается: в список он войдёт, когда запись "
                           "закончится\n")
                .arg(file));
    // The scan has told that the folder is missing.
    if (!QFileInfo(folder).isDir())
        return 2;
    // Checked after the missing folder, which has its own code 2. The notDone text closes the
    // message with what the calling command did not do, and code 1 tells it to stop.
    if (!whole) {
        err(QStringLiteral("Просмотр папки %1 не завершён: не все папки и файлы результатов "
                           "удалось прочитать; %2\n")
                .arg(folder, notDone));
        return 1;
    }
    return 0;
}
