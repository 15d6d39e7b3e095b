// journal and stats: the class journal and a lesson's statistics over a
// results folder, printed or written as files for people.

#include "catalogue/ClassComparison.h"
#include "catalogue/Journal.h"
#include "catalogue/LessonStats.h"
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Destination.h"
#include "cli/ScanFilters.h"
#include "cli/TextOutput.h"
#include "common/DateTimeValue.h"
#include "common/IoError.h"
#include "reports/CompareReport.h"
#include "reports/JournalReport.h"
#include "reports/ReportFiles.h"
#include "reports/StatsReport.h"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace TextOutput;

namespace {

const QStringList kFormats = {"json", "csv", "xlsx"};

// The report in the chosen form, printed, or written into the file whole
// or not at all (the earlier file then stays) and the writing told. A
// workbook has a sheet a table; CSV has the tables one after another.
void deliver(const Destination& to, const std::function<QString()>& json,
             const std::function<QList<ReportTable>()>& tables) {
    try {
        if (to.format == QStringLiteral("xlsx")) {
            ReportFiles::writeXlsx(tables(), to.file);
            to.tellWritten();
        } else {
            to.deliver(to.format == QStringLiteral("json") ? json() + u'\n'
                                                           : ReportFiles::csv(tables()));
        }
    } catch (const IoError& error) {
        // The workbook's own failures, in its scratch folder, do not name
        // the file the user asked for.
        if (error.message().contains(to.file))
            throw;
        throw IoError(
            QStringLiteral("Не удалось записать файл %1: %2").arg(to.file, error.message()));
    }
}

QString journalJson(const Journal& journal) {
    QStringList lessons;
    for (const Journal::Lesson& l : journal.lessons())
        lessons.append(jsonObject({{"MySubject", jsonValue(l.MySubject)},
                                   {"MyTheme", jsonValue(l.MyTheme)},
                                   {"MySubTheme", jsonValue(l.MySubTheme)},
                                   {"first", jsonString(DateTimeValue::isoText(l.first))}}));
    const int lessonCount = int(journal.lessons().size());
    QStringList students;
    for (int s = 0; s < int(journal.students().size()); ++s) {
        const Journal::Student& student = journal.students()[size_t(s)];
        QStringList cells;
        for (int l = 0; l < lessonCount; ++l) {
            QStringList marks;
            for (const int mark : journal.marks(s, l))
                marks.append(QString::number(mark));
            cells.append(jsonArray(marks, QStringLiteral(", ")));
        }
        students.append(jsonObject({{"MyClass", jsonValue(student.MyClass)},
                                    {"MyClassLitera", jsonValue(student.MyClassLitera)},
                                    {"FIO", jsonValue(student.FIO)},
                                    {"marks", jsonArray(cells, QStringLiteral(", "))},
                                    {"mean", jsonNumber(student.mean)},
                                    {"count", QString::number(student.count)}}));
    }
    QStringList means;
    for (int l = 0; l < lessonCount; ++l)
        means.append(jsonNumber(journal.lessonMean(l)));
    return jsonObject({{"lessons", jsonArray(lessons)},
                       {"students", jsonArray(students)},
                       {"lessonMeans", jsonArray(means, QStringLiteral(", "))}});
}

QString optionalText(const std::optional<AnsiString>& text) {
    return text ? jsonValue(*text) : QStringLiteral("null");
}

QString responsesJson(const std::vector<LessonStats::Response>& responses) {
    QStringList out;
    for (const LessonStats::Response& r : responses) {
        QStringList students;
        for (const AnsiString& pupil : r.pupils)
            students.append(jsonValue(pupil));
        out.append(jsonObject({{"answer", jsonValue(r.answer)},
                               {"count", QString::number(r.count)},
                               {"share", jsonNumber(r.share)},
                               {"rightCount", QString::number(r.rightCount)},
                               {"meanRest", jsonNumber(r.meanRest)},
                               {"students", jsonArray(students, QStringLiteral(", "))}}));
    }
    return jsonArray(out);
}

QString questionJson(const LessonStats::Question& q, bool withResponses) {
    JsonMembers members{{"TestID", QString::number(q.TestID)},
                        {"MyTestText", jsonValue(q.MyTestText)},
                        {"MyVersion", jsonValue(q.versions)},
                        {"attempts", QString::number(q.attempts)},
                        {"facility", jsonNumber(q.facility)},
                        {"facilityLow", jsonNumber(q.facilityLow)},
                        {"facilityHigh", jsonNumber(q.facilityHigh)},
                        {"discrimination", jsonNumber(q.discrimination)},
                        {"discriminationLow", jsonNumber(q.discriminationLow)},
                        {"discriminationHigh", jsonNumber(q.discriminationHigh)},
                        {"efficiency", jsonNumber(q.efficiency)},
                        {"alphaIfDeleted", jsonNumber(q.alphaIfDeleted)},
                        {"commonWrongAnswer", optionalText(q.commonWrongAnswer)},
                        {"commonWrongCount", QString::number(q.commonWrongCount)},
                        {"verdict", jsonString(LessonStats::verdictText(q.verdict))}};
    if (withResponses)
        members.append({"responses", responsesJson(q.responses)});
    return jsonObject(members);
}

QString statsJson(const LessonStats& stats, bool withResponses) {
    QStringList unreadable;
    for (const QString& file : stats.unreadable)
        unreadable.append(jsonString(file));
    JsonMembers marks;
    for (const auto& [mark, count] : stats.marks)
        marks.append({QString::number(mark), QString::number(count)});
    QStringList questions;
    for (const LessonStats::Question& q : stats.questions)
        questions.append(questionJson(q, withResponses));
    return jsonObject({{"attempts", QString::number(stats.attempts)},
                       {"counting", jsonString(AttemptChoice::name(stats.counting))},
                       {"unreadable", jsonArray(unreadable)},
                       {"marks", jsonObject(marks)},
                       {"meanMark", jsonNumber(stats.figures.meanMark)},
                       {"meanPercent", jsonNumber(stats.figures.meanPercent)},
                       {"success", jsonNumber(stats.figures.success)},
                       {"quality", jsonNumber(stats.figures.quality)},
                       {"sou", jsonNumber(stats.figures.sou)},
                       {"medianPercent", jsonNumber(stats.medianPercent)},
                       {"sdPercent", jsonNumber(stats.sdPercent)},
                       {"alpha", jsonNumber(stats.alpha)},
                       {"alphaQuestions", QString::number(stats.alphaQuestions)},
                       {"sem", jsonNumber(stats.sem)},
                       {"questions", jsonArray(questions)}});
}

// A class's, or all classes', figures and facility of each question.
QString groupJson(const ClassComparison::Group& group, JsonMembers members) {
    const SchoolFigures& f = group.figures;
    QStringList questions;
    for (const ClassComparison::Question& q : group.questions)
        questions.append(jsonObject({{"TestID", QString::number(q.TestID)},
                                     {"MyTestText", jsonValue(q.MyTestText)},
                                     {"facility", jsonNumber(q.facility)}}));
    members += JsonMembers{
        {"results", QString::number(f.results)},    {"meanMark", jsonNumber(f.meanMark)},
        {"meanPercent", jsonNumber(f.meanPercent)}, {"success", jsonNumber(f.success)},
        {"quality", jsonNumber(f.quality)},         {"sou", jsonNumber(f.sou)},
        {"questions", jsonArray(questions)}};
    return jsonObject(members);
}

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

Attempts attemptsOf(const Arguments& args, Attempts fallback = Attempts::All) {
    const QString name = args.option(QStringLiteral("attempts"), AttemptChoice::name(fallback));
    if (const std::optional<Attempts> attempts = AttemptChoice::parse(name))
        return *attempts;
    throw UsageError(
        QStringLiteral("Неизвестный выбор попыток %1: нужно all, first, last или best").arg(name));
}

// Compared as the filters compare, with the lesson's texts folded: a text
// that the results' code page cannot hold matches no result, rather than
// one with "?" in its place.
bool isOfLesson(const TWorkFilesRec& r, const LessonName& folded) {
    return ScanFilters::matches(r.MySubject, folded.subject) &&
           ScanFilters::matches(r.MyTheme, folded.theme) &&
           ScanFilters::matches(r.MySubTheme, folded.lesson);
}

// The lesson asked for by --subject, --theme and --lesson, all of them.
LessonName lessonNameOf(const Arguments& args) {
    for (const char* name : {"subject", "theme", "lesson"})
        if (!args.has(QLatin1String(name)))
            throw UsageError(QStringLiteral("Укажите урок: --subject, --theme и --lesson"));
    return {args.option(QStringLiteral("subject")), args.option(QStringLiteral("theme")),
            args.option(QStringLiteral("lesson"))};
}

// The first of the chosen records that is of the lesson.
std::optional<int> firstOfLesson(const TWorkFilesList& catalogue, const std::vector<int>& chosen,
                                 const LessonName& lesson) {
    const LessonName folded{ScanFilters::folded(lesson.subject), ScanFilters::folded(lesson.theme),
                            ScanFilters::folded(lesson.lesson)};
    for (const int index : chosen)
        if (isOfLesson(catalogue.aTWorkFilesRec()[size_t(index)], folded))
            return index;
    return std::nullopt;
}

int lessonNotFound(const LessonName& lesson) {
    return ScanFilters::nothingFound(
        QStringLiteral("нет результатов урока «%1» (%2, %3), которые проходят фильтры")
            .arg(lesson.lesson, lesson.subject, lesson.theme));
}

// The lesson as its results name it, whatever the case the user typed.
LessonName lessonOf(const TWorkFilesRec& r) {
    return {ansiToWide(r.MySubject), ansiToWide(r.MyTheme), ansiToWide(r.MySubTheme)};
}

} // namespace

int runJournal(const QStringList& words) {
    const Arguments args(words, ScanFilters::optionNames() + QStringList{"format", "output"},
                         {"no-cache"});
    const QString folder = args.positional(0, "каталог с результатами");
    const ScanFilters::Filters filters = ScanFilters::Filters::of(args);
    const Destination to = Destination::of(args, kFormats, QStringLiteral("json"));
    TWorkFilesListKind catalogue;
    if (const int failed =
            ScanFilters::scanWhole(args, folder, catalogue, QStringLiteral("журнал не составлен")))
        return failed;
    const std::vector<int> chosen = filters.indexes(catalogue);
    if (chosen.empty())
        return ScanFilters::nothingFound();
    const Journal journal = Journal::of(catalogue, chosen);
    deliver(
        to, [&] { return journalJson(journal); },
        [&] {
            const TWorkFilesRec& passed = catalogue.aTWorkFilesRec()[size_t(chosen.front())];
            return QList<ReportTable>{journalReport(journal, ScanFilters::scopeOf(args, passed))};
        });
    return 0;
}

int runStats(const QStringList& words) {
    const Arguments args(words,
                         {"class", "letter", "subject", "theme", "lesson", "from", "to", "attempts",
                          "format", "output"},
                         {"no-cache", "responses"});
    const QString folder = args.positional(0, "каталог с результатами");
    const LessonName lesson = lessonNameOf(args);
    const ScanFilters::Filters filters = ScanFilters::Filters::of(args);
    const Attempts counting = attemptsOf(args);
    const bool withResponses = args.has(QStringLiteral("responses"));
    const Destination to = Destination::of(args, kFormats, QStringLiteral("json"));
    TWorkFilesListKind catalogue;
    if (const int failed = ScanFilters::scanWhole(args, folder, catalogue,
                                                  QStringLiteral("статистика не подсчитана")))
        return failed;
    const std::vector<int> chosen = filters.indexes(catalogue);
    const auto& records = catalogue.aTWorkFilesRec();
    const auto of = firstOfLesson(catalogue, chosen, lesson);
    if (!of)
        return lessonNotFound(lesson);
    const LessonStats stats =
        LessonStats::of(LessonStats::lessonFiles(catalogue, chosen, *of), counting);
    // Gone or damaged since the scan: the rest still make valid statistics.
    for (const QString& file : stats.unreadable)
        err(QStringLiteral("Результат %1 не удалось прочитать; статистика подсчитана без него\n")
                .arg(file));
    if (stats.attempts == 0) {
        err(QStringLiteral("Ни один результат урока «%1» не удалось прочитать\n")
                .arg(lesson.lesson));
        return 1;
    }
    deliver(
        to, [&] { return statsJson(stats, withResponses); },
        [&] {
            const TWorkFilesRec& passed = records[size_t(*of)];
            const ReportScope scope =
                lessonScope(lessonOf(passed), ScanFilters::scopeOf(args, passed));
            QList<ReportTable> tables{statsReport(stats, scope)};
            // A workbook always has room for the answers on a sheet of
            // their own; CSV carries them only when asked.
            if (withResponses || to.format == QStringLiteral("xlsx"))
                tables.append(responsesReport(stats, scope));
            return tables;
        });
    return 0;
}

int runCompare(const QStringList& words) {
    const Arguments args(
        words,
        {"class", "subject", "theme", "lesson", "from", "to", "attempts", "format", "output"},
        {"no-cache"});
    const QString folder = args.positional(0, "каталог с результатами");
    const LessonName lesson = lessonNameOf(args);
    const ScanFilters::Filters filters = ScanFilters::Filters::of(args);
    // Classes are compared on each pupil's last try unless asked otherwise.
    const Attempts counting = attemptsOf(args, Attempts::Last);
    const Destination to = Destination::of(args, kFormats, QStringLiteral("json"));
    TWorkFilesListKind catalogue;
    if (const int failed =
            ScanFilters::scanWhole(args, folder, catalogue, QStringLiteral("классы не сравнены")))
        return failed;
    const std::vector<int> chosen = filters.indexes(catalogue);
    const auto of = firstOfLesson(catalogue, chosen, lesson);
    if (!of)
        return lessonNotFound(lesson);
    const ClassComparison comparison =
        ClassComparison::of(ClassComparison::classFiles(catalogue, chosen, *of), counting);
    for (const QString& file : comparison.unreadable)
        err(QStringLiteral("Результат %1 не удалось прочитать; классы сравнены без него\n")
                .arg(file));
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
            return QList<ReportTable>{classesReport(comparison, scope),
                                      questionsByClassReport(comparison, scope)};
        });
    return 0;
}
