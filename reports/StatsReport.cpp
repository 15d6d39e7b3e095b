/*
 * Builds the sheets of a lesson's statistics from the figures in a LessonStats. Each sheet starts
 * from statsTable, which puts the scope, the attempts that count and the number of results above
 * the table; the sheet's own lines follow, and its columns come from StatsColumns. statsReports
 * gathers the sheets and hands the caller's question order to the first two, while the answers
 * keep the order of stats.questions.
 */
#include "reports/StatsReport.h"

#include "reports/FigureTable.h"
#include "reports/StatsColumns.h"

namespace {

// Whose data a sheet of the statistics holds, and which results count.
ReportTable statsTable(const LessonStats& stats, const ReportScope& scope, const QString& name,
                       const QString& title) {
    ReportTable table;
    table.name = name;
    table.title = scope.title(title);
    table.above = scope.lines();
    // Taken before the attempts line is appended, so it is the index of that line: with four scope
    // lines it is 4, and the second column of lines starts at "Попытки".
    table.besideFrom = table.above.size();
    table.above.append({QStringLiteral("Попытки"), AttemptChoice::label(stats.counting)});
    addFigureLines(table, statsBasisColumns(), stats);
    return table;
}

} // namespace

ReportScope lessonScope(const LessonName& lesson, ReportScope within) {
    within.subject = lesson.subject;
    within.theme = lesson.theme;
    within.lesson = lesson.lesson;
    return within;
}

ReportTable statsReport(const LessonStats& stats, const ReportScope& scope) {
    return statsReport(stats, scope, stats.hardestFirst());
}

ReportTable statsReport(const LessonStats& stats, const ReportScope& scope,
                        const std::vector<LessonStats::Question>& questions) {
    ReportTable table =
        statsTable(stats, scope, QStringLiteral("Статистика"), QStringLiteral("Статистика урока"));
    addFigureLines(table, statsFigureColumns(), stats);
    // Walked from the back, so marks kept in ascending order read from the highest down: 5, then
    // 4, 3, 2.
    for (auto mark = stats.marks.crbegin(); mark != stats.marks.crend(); ++mark)
        table.above.append({QStringLiteral("Оценка %1").arg(mark->first), mark->second});
    if (stats.absentees.listsRead)
        addFigureLines(table, statsAbsenceColumns(), stats);
    table.addUnreadable(stats.unreadable);
    addFigureColumns(table, StatsQuestions::columns(), questions);
    return table;
}

ReportTable responsesReport(const LessonStats& stats, const ReportScope& scope) {
    ReportTable table =
        statsTable(stats, scope, QStringLiteral("Ответы"), QStringLiteral("Ответы на вопросы"));
    // GivenAnswer holds references into stats, so both loops must go by reference too; a question
    // copied on each turn would leave its rows dangling. A question without responses gives no
    // row.
    std::vector<GivenAnswer> answers;
    for (const LessonStats::Question& q : stats.questions)
        for (const LessonStats::Response& r : q.responses)
            answers.push_back({q, r});
    addFigureColumns(table, statsAnswerColumns(), answers);
    table.groupedColumns = 2; // the question's № and text
    return table;
}

ReportTable verdictsReport(const LessonStats& stats, const ReportScope& scope,
                           const std::vector<LessonStats::Question>& questions) {
    ReportTable table =
        statsTable(stats, scope, QStringLiteral("Выводы"), QStringLiteral("Выводы по вопросам"));
    addFigureColumns(table, statsVerdictColumns(), questions);
    return table;
}

QList<ReportTable> statsReports(const LessonStats& stats, const ReportScope& scope,
                                const std::vector<LessonStats::Question>& questions,
                                bool withAnswers) {
    QList<ReportTable> sheets{statsReport(stats, scope, questions),
                              verdictsReport(stats, scope, questions)};
    if (withAnswers)
        sheets.append(responsesReport(stats, scope));
    return sheets;
}
