// journal and stats: the class journal and a lesson's statistics over a
// results folder, printed or written as files for people.

#include "catalogue/ClassComparison.h"
#include "catalogue/ClassFolder.h"
#include "catalogue/FoldedText.h"
#include "catalogue/Journal.h"
#include "catalogue/LessonKey.h"
#include "catalogue/LessonName.h"
#include "catalogue/LessonStats.h"
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Destination.h"
#include "cli/FigureJson.h"
#include "cli/ReportOptions.h"
#include "cli/ScanFilters.h"
#include "cli/TextOutput.h"
#include "common/DateTimeValue.h"
#include "common/IoError.h"
#include "reports/CompareColumns.h"
#include "reports/CompareReport.h"
#include "reports/JournalColumns.h"
#include "reports/JournalReport.h"
#include "reports/StatsColumns.h"
#include "reports/StatsReport.h"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace TextOutput;

namespace {

// Without a class list the value is null, so the classList key is there in either case and a
// reader need not test for it.
QString classListJson(const std::optional<ClassList>& list) {
    if (!list)
        return QStringLiteral("null");
    QStringList repeated;
    for (const AnsiString& name : list->repeated)
        repeated.append(jsonValue(name));
    return jsonObject({{"file", jsonString(list->file)},
                       {"MyClass", jsonValue(list->MyClass)},
                       {"MyClassLitera", jsonValue(list->MyClassLitera)},
                       {"repeated", jsonArray(repeated, QStringLiteral(", "))}});
}

// The three arrays are tied together by position: entry l of a student's marks and entry l of
// lessonMeans belong to entry l of lessons. With three lessons, a pupil who got 4 and 5 for the
// first and 3 for the last has the marks [[4, 5], [], [3]].
QString journalJson(const Journal& journal) {
    // Decides what "listed" says of a pupil: true or false when there is a class list to compare
    // with, null when there is none, so that a missing list does not read as a pupil missing from
    // it.
    const bool withList = journal.classList().has_value();
    const int lessonCount = int(journal.lessons().size());
    QStringList lessons;
    for (int l = 0; l < lessonCount; ++l) {
        const Journal::Lesson& lesson = journal.lessons()[size_t(l)];
        // The braces {journal, l} can stand for the column's record because figureMembers takes
        // the record's type from the columns alone.
        lessons.append(
            jsonObject(JsonMembers{{"MySubject", jsonValue(lesson.MySubject)},
                                   {"MyTheme", jsonValue(lesson.MyTheme)},
                                   {"MySubTheme", jsonValue(lesson.MySubTheme)},
                                   {"first", jsonString(DateTimeValue::isoText(lesson.first))}} +
                       figureMembers(journalLessonColumns(), {journal, l})));
    }
    QStringList students;
    for (int s = 0; s < int(journal.students().size()); ++s) {
        const Journal::Student& student = journal.students()[size_t(s)];
        QStringList cells;
        // Goes through every lesson, also those the pupil has no marks for: an empty list must
        // hold the place, or later marks would move to the wrong lesson.
        for (int l = 0; l < lessonCount; ++l) {
            QStringList marks;
            for (const int mark : journal.marks(s, l))
                marks.append(QString::number(mark));
            cells.append(jsonArray(marks, QStringLiteral(", ")));
        }
        students.append(jsonObject(
            {{"MyClass", jsonValue(student.MyClass)},
             {"MyClassLitera", jsonValue(student.MyClassLitera)},
             {"FIO", jsonValue(student.FIO)},
             {"marks", jsonArray(cells, QStringLiteral(", "))},
             {"mean", jsonNumber(student.mean)},
             {"count", QString::number(student.count)},
             {"listed", withList ? jsonValue(!student.unlisted) : QStringLiteral("null")}}));
    }
    QStringList means;
    for (int l = 0; l < lessonCount; ++l)
        means.append(jsonNumber(journal.lessonMean(l)));
    return jsonObject({{"lessons", jsonArray(lessons)},
                       {"students", jsonArray(students)},
                       {"lessonMeans", jsonArray(means, QStringLiteral(", "))},
                       {"counting", jsonString(AttemptChoice::name(journal.attempts()))},
                       {"classList", classListJson(journal.classList())}});
}

// The local list named out hides TextOutput::out inside this function. Each answer goes to the
// columns together with its question, as {q, r}, so a column can use both.
QString responsesJson(const LessonStats::Question& q) {
    QStringList out;
    for (const LessonStats::Response& r : q.responses)
        out.append(jsonObject(figureMembers(statsAnswerColumns(), {q, r})));
    return jsonArray(out);
}

// The responses key is left out altogether when they were not asked for, and does not appear as
// null or an empty list.
QString questionJson(const LessonStats::Question& q, bool withResponses) {
    JsonMembers members = figureMembers(StatsQuestions::columns(), q);
    if (withResponses)
        members.append({"responses", responsesJson(q)});
    return jsonObject(members);
}

// The listed pupils who did not sit it, each with the class.
QString absentJson(const Absentees& absentees) {
    QStringList pupils;
    for (const Absentees::Pupil& pupil : absentees.absent())
        pupils.append(jsonObject({{"MyClass", jsonValue(pupil.MyClass)},
                                  {"MyClassLitera", jsonValue(pupil.MyClassLitera)},
                                  {"FIO", jsonValue(pupil.FIO)}}));
    return jsonArray(pupils);
}

// The joined lists of members set the order of the keys in the output, so a new group of figures
// appears where it is added to the sum.
QString statsJson(const LessonStats& stats, bool withResponses) {
    QStringList unreadable;
    for (const QString& file : stats.unreadable)
        unreadable.append(jsonString(file));
    // The marks form an object whose keys are the marks as text, since JSON has no number keys:
    // twelve results with a 5 give the key "5" with the value 12.
    JsonMembers marks;
    for (const auto& [mark, count] : stats.marks)
        marks.append({QString::number(mark), QString::number(count)});
    QStringList questions;
    for (const LessonStats::Question& q : stats.questions)
        questions.append(questionJson(q, withResponses));
    return jsonObject(
        figureMembers(statsBasisColumns(), stats) +
        JsonMembers{{"counting", jsonString(AttemptChoice::name(stats.counting))},
                    {"unreadable", jsonArray(unreadable)},
                    {"marks", jsonObject(marks)}} +
        figureMembers(statsFigureColumns(), stats) + figureMembers(statsAbsenceColumns(), stats) +
        JsonMembers{{"absent", absentJson(stats.absentees)}, {"questions", jsonArray(questions)}});
}

// A class's, or all classes', figures and facility of each question.
QString groupJson(const ClassComparison::Group& group, JsonMembers members) {
    // A list of this call's own, as the facility column is made for one group and must not stay
    // for the next. Being added last, it gives the last keys of each question.
    FigureColumns<ClassComparison::Question> columns = compareQuestionColumns();
    columns.push_back(facilityColumn(group));
    QStringList questions;
    for (const ClassComparison::Question& q : group.questions)
        questions.append(jsonObject(figureMembers(columns, q)));
    // The members start with what the caller passed, the class and letter or nothing, and the
    // figures, the absences and the questions follow in that order.
    members += figureMembers(compareClassColumns(), group);
    members += figureMembers(compareAbsenceColumns(), group);
    members.append({"questions", jsonArray(questions)});
    return jsonObject(members);
}

// The entry "all" is made by the same function as the classes, so it has the same figures, only
// without MyClass and MyClassLitera.
QString comparisonJson(const ClassComparison& comparison) {
    QStringList classes;
    for (const ClassComparison::Group& group : comparison.classes)
        classes.append(groupJson(group, {{"MyClass", jsonValue(group.MyClass)},
                                         {"MyClassLitera", jsonValue(group.MyClassLitera)}}));
    QStringList unreadable;
    for (const QString& file : comparison.unreadable)
        unreadable.append(jsonString(file));
    return jsonObject({{"classes", jsonArray(classes)},
                       {"all", groupJson(comparison.all, {})},
                       {"counting", jsonString(AttemptChoice::name(comparison.counting))},
                       {"unreadable", jsonArray(unreadable)}});
}

// The lesson asked for by --subject, --theme and --lesson, all of them.
LessonName lessonNameOf(const Arguments& args) {
    // What counts is that the option was given and not what it holds, so an empty --theme gets
    // past this check. One option missing of the three is enough for the error, which names all of
    // them.
    for (const char* name : {"subject", "theme", "lesson"})
        if (!args.has(QLatin1String(name)))
            throw UsageError(QStringLiteral("Укажите урок: --subject, --theme и --lesson"));
    return {args.option(QStringLiteral("subject")), args.option(QStringLiteral("theme")),
            args.option(QStringLiteral("lesson"))};
}

// The first of the chosen records that is of the lesson, however typed:
// the figures count every record of it, and name it as this one does.
std::optional<int> firstOfLesson(const TWorkFilesList& catalogue, const std::vector<int>& chosen,
                                 const LessonName& lesson) {
    // The key is made once from the typed words and then compared with each record.
    const LessonKey key = LessonKey::of(lesson.subject, lesson.theme, lesson.lesson);
    // The result is an index into the catalogue's records and not a place in chosen: if chosen is
    // {4, 7, 9} and record 7 is the first to match, 7 is returned. Index 0 is a real record, which
    // is why "none" needs an empty optional.
    for (const int index : chosen)
        if (key.matches(catalogue.aTWorkFilesRec()[size_t(index)]))
            return index;
    return std::nullopt;
}

// Names the lesson as the user typed it, for no record was found whose spelling could be used. The
// value returned is the exit code for the command to pass on.
int lessonNotFound(const LessonName& lesson) {
    return ScanFilters::nothingFound(
        QStringLiteral("нет результатов урока «%1» (%2, %3), которые проходят фильтры")
            .arg(lesson.lesson, lesson.subject, lesson.theme));
}

// The lesson as the first of its results names it, however the user typed
// it and the others spell it.
LessonName lessonOf(const TWorkFilesRec& r) {
    return {ansiToWide(r.MySubject), ansiToWide(r.MyTheme), ansiToWide(r.MySubTheme)};
}

// The order is file when the option is absent. The words are compared exactly, so "Name" is
// refused as unknown.
ClassList::Order orderOf(const Arguments& args) {
    const QString name = args.option(QStringLiteral("order"), QStringLiteral("file"));
    if (name == QStringLiteral("file"))
        return ClassList::Order::File;
    if (name == QStringLiteral("name"))
        return ClassList::Order::Name;
    throw UsageError(QStringLiteral("Неизвестный порядок %1: нужно file или name").arg(name));
}

// The class list of --class-file, none without it; IoError naming the file
// when it cannot be read. Its class is the journal's: a --class or --letter
// that names another one is a slip, not a journal of nobody.
std::optional<ClassList> classListOf(const Arguments& args, const ScanFilters::Filters& filters) {
    if (!args.has(QStringLiteral("class-file")))
        return std::nullopt;
    const QString file = args.option(QStringLiteral("class-file"));
    if (file.isEmpty())
        throw UsageError(QStringLiteral("Не указан файл --class-file"));
    // Narrowed to one pupil, the list's others would read as absent.
    if (!filters.student.isEmpty())
        throw UsageError(QStringLiteral("--class-file не сочетается с --student: остальные "
                                        "ученики списка вышли бы несдавшими"));
    // Read only after the checks of the options alone, so a wrong combination is reported without
    // opening the file.
    ClassList list = ClassList::read(file);
    // Repeated names are only warned of, and the journal is still made.
    if (!list.repeated.empty())
        err(QStringLiteral("Предупреждение: %1\n").arg(list.repeatedNote()));
    // The members given and own are references into filters and list, so the array must not
    // outlive either. The option's name serves twice, to word the error and to fetch the value as
    // the user typed it.
    const struct {
        const char* option;
        const QString& given;
        const AnsiString& own;
    } parts[] = {{"class", filters.myClass, list.MyClass},
                 {"letter", filters.letter, list.MyClassLitera}};
    // An option that was not given sets no condition. For a list of class 8В, a --letter г stops
    // the command here.
    for (const auto& part : parts)
        if (!part.given.isEmpty() && !FoldedText::matches(part.own, part.given))
            throw UsageError(
                QStringLiteral("--%1 %2 не совпадает с классом %3 из файла списка класса %4; "
                               "журнал составляется по классу файла")
                    .arg(QLatin1String(part.option), args.option(QLatin1String(part.option)),
                         list.className(), file));
    return list;
}

} // namespace

using ReportOptions::attemptsOf;
using ReportOptions::percentsFrom;

// Everything that can be refused from the options or the class list is settled before the folder
// is scanned, so a slip in the command costs no long wait. After the scan the filters choose
// records, the journal is built from them, and deliver() writes it in the chosen form.
int runJournal(const QStringList& words) {
    const Arguments args(words,
                         ScanFilters::optionNames() + ScanFilters::scanOptionNames() +
                             QStringList{"class-file", "attempts", "order"} +
                             Destination::kReportOptions,
                         {"no-cache"});
    const QString folder = args.positional(0, "каталог с результатами");
    const ScanFilters::Filters filters = ScanFilters::Filters::of(args);
    Journal::Options options;
    options.attempts = attemptsOf(args);
    options.order = orderOf(args);
    const Destination to =
        Destination::of(args, Destination::kReportFormats, QStringLiteral("json"));
    options.classList = classListOf(args, filters);
    TWorkFilesListKind catalogue;
    // A code other than 0 means that the scan did not serve, and it becomes the exit code of the
    // command; 0 lets the work go on.
    if (const int failed =
            ScanFilters::scanWhole(args, folder, catalogue, QStringLiteral("журнал не составлен")))
        return failed;
    const std::vector<int> chosen = filters.indexes(catalogue);
    // Only the choice of the best attempt has to compare results by percent, so the source of
    // percents is set for it alone.
    if (options.attempts == Attempts::Best)
        options.percentOf = percentsFrom(catalogue);
    const Journal journal = Journal::of(catalogue, chosen, options);
    // Points into the journal's own list, which must therefore live as long as the pointer is
    // used, the functions given to deliver() included. Null stands for no --class-file from here
    // on.
    const ClassList* list = journal.classList() ? &*journal.classList() : nullptr;
    // The lessons are tested and not chosen: with a class list the filters may pass records that
    // are all of other classes, and the message then names the class of the list.
    if (journal.lessons().empty())
        return list ? ScanFilters::nothingFound(
                          QStringLiteral("нет результатов класса %1, которые проходят фильтры")
                              .arg(list->className()))
                    : ScanFilters::nothingFound();
    deliver(
        to, [&] { return journalJson(journal); },
        [&] {
            const auto& records = catalogue.aTWorkFilesRec();
            // The result of find_if is used without a comparison with end(), which relies on the
            // return for an empty journal above. If chosen is {4, 7} and the list is of 8В while
            // record 4 is of 8А and record 7 of 8В, passed is 7; without a list it is the first
            // chosen record.
            const int passed = *std::find_if(chosen.begin(), chosen.end(), [&](int index) {
                const TWorkFilesRec& r = records[size_t(index)];
                return !list || list->isOfClass(r.MyClass, r.MyClassLitera);
            });
            ReportScope scope = ScanFilters::scopeOf(args, records[size_t(passed)]);
            // The heading takes the class from the list, since the journal is of that class even
            // when no --class or --letter was given.
            if (list)
                scope.schoolClass = list->className();
            return QList<ReportTable>{journalReport(journal, scope)};
        });
    return 0;
}

// The scan only finds the records; the figures need the whole result files, which LessonStats::of
// reads afterwards. That is why there are two ways to end without statistics: no record of the
// lesson gives the code of lessonNotFound, and records whose files all failed to read give 1.
int runStats(const QStringList& words) {
    const Arguments args(words,
                         QStringList{"class", "letter", "subject", "theme", "lesson", "from", "to",
                                     "type", "attempts", "classes"} +
                             Destination::kReportOptions + ScanFilters::scanOptionNames(),
                         {"no-cache", "responses"});
    const QString folder = args.positional(0, "каталог с результатами");
    const LessonName lesson = lessonNameOf(args);
    const ScanFilters::Filters filters = ScanFilters::Filters::of(args);
    const Attempts counting = attemptsOf(args);
    const bool withResponses = args.has(QStringLiteral("responses"));
    const Destination to =
        Destination::of(args, Destination::kReportFormats, QStringLiteral("json"));
    // Settled before the scan, like the other options, though it is used only after the statistics
    // are ready.
    const std::optional<ClassFolder> lists = ReportOptions::classesOf(args);
    TWorkFilesListKind catalogue;
    if (const int failed = ScanFilters::scanWhole(args, folder, catalogue,
                                                  QStringLiteral("статистика не подсчитана")))
        return failed;
    const std::vector<int> chosen = filters.indexes(catalogue);
    const auto& records = catalogue.aTWorkFilesRec();
    const auto of = firstOfLesson(catalogue, chosen, lesson);
    if (!of)
        return lessonNotFound(lesson);
    // The record *of stands for the lesson, and lessonFiles gathers that lesson's files from the
    // chosen records, so results that the filters dropped do not get in.
    LessonStats stats = LessonStats::of(LessonStats::lessonFiles(catalogue, chosen, *of), counting);
    // Has to follow the statistics, because the absent are worked out from stats.sat, which is
    // filled there.
    if (lists)
        stats.absentees = Absentees::of(*lists, stats.sat);
    // Gone or damaged since the scan: the rest still make valid statistics.
    for (const QString& file : stats.unreadable)
        err(QStringLiteral("Результат %1 не удалось прочитать; статистика подсчитана без него\n")
                .arg(file));
    // Comes after the loop of warnings, so each unreadable file has been named before the command
    // gives up.
    if (stats.attempts == 0) {
        err(QStringLiteral("Ни один результат урока «%1» не удалось прочитать\n")
                .arg(lesson.lesson));
        return 1;
    }
    // Both functions capture by reference, which is right because deliver() calls them before it
    // returns. JSON has the answers only with --responses, whereas the tables may have them
    // without it.
    deliver(
        to, [&] { return statsJson(stats, withResponses); },
        [&] {
            const TWorkFilesRec& passed = records[size_t(*of)];
            const ReportScope scope =
                lessonScope(lessonOf(passed), ScanFilters::scopeOf(args, passed));
            // A workbook always has room for the answers on a sheet of
            // their own, and paper has them as the window prints them; CSV
            // carries them only when asked.
            return statsReports(stats, scope, stats.hardestFirst(),
                                withResponses || to.format != QStringLiteral("csv"));
        });
    return 0;
}

// Follows the same steps as runStats, but groups the files by class before they are counted. There
// is no --letter among the options, as one letter would leave no parallel to compare.
int runCompare(const QStringList& words) {
    const Arguments args(words,
                         QStringList{"class", "subject", "theme", "lesson", "from", "to", "type",
                                     "attempts", "classes"} +
                             Destination::kReportOptions + ScanFilters::scanOptionNames(),
                         {"no-cache"});
    const QString folder = args.positional(0, "каталог с результатами");
    const LessonName lesson = lessonNameOf(args);
    const ScanFilters::Filters filters = ScanFilters::Filters::of(args);
    // Classes are compared on each pupil's last try unless asked otherwise.
    const Attempts counting = attemptsOf(args, Attempts::Last);
    const Destination to =
        Destination::of(args, Destination::kReportFormats, QStringLiteral("json"));
    const std::optional<ClassFolder> lists = ReportOptions::classesOf(args);
    TWorkFilesListKind catalogue;
    if (const int failed =
            ScanFilters::scanWhole(args, folder, catalogue, QStringLiteral("классы не сравнены")))
        return failed;
    const std::vector<int> chosen = filters.indexes(catalogue);
    const auto of = firstOfLesson(catalogue, chosen, lesson);
    if (!of)
        return lessonNotFound(lesson);
    // classFiles takes the chosen records of the lesson that record *of belongs to, and the
    // counting rule is then applied to the files it gives.
    ClassComparison comparison =
        ClassComparison::of(ClassComparison::classFiles(catalogue, chosen, *of), counting);
    // Added to the finished comparison, since it needs comparison.sat. Without --classes the step
    // is left out.
    if (lists)
        comparison.tellAbsent(Absentees::of(*lists, comparison.sat));
    for (const QString& file : comparison.unreadable)
        err(QStringLiteral("Результат %1 не удалось прочитать; классы сравнены без него\n")
                .arg(file));
    // The lesson was found in the catalogue, so no classes at this point means that no file could
    // be read. That is a failure with code 1 and not the "nothing found" of the filters.
    if (comparison.classes.empty()) {
        err(QStringLiteral("Ни один результат урока «%1» не удалось прочитать\n")
                .arg(lesson.lesson));
        return 1;
    }
    deliver(
        to, [&] { return comparisonJson(comparison); },
        [&] {
            const TWorkFilesRec& passed = catalogue.aTWorkFilesRec()[size_t(*of)];
            const ReportScope scope =
                lessonScope(lessonOf(passed), ScanFilters::scopeOf(args, passed));
            // The order of the two tables is the order of the sheets in a workbook and of the
            // parts in a CSV file.
            return QList<ReportTable>{classesReport(comparison, scope),
                                      questionsByClassReport(comparison, scope)};
        });
    return 0;
}
