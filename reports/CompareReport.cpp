/*
 * Turns a comparison of classes into two report tables, one with a row per class and one with a
 * row per question. Both put the scope's lines and the attempts counted above the table, then give
 * a column list and the records to addFigureColumns, which works out the cells at once.
 */
#include "reports/CompareReport.h"

#include "reports/CompareColumns.h"
#include "reports/FigureTable.h"

namespace {

QList<QVariantList> countedLines(const ClassComparison& comparison) {
    return {{QStringLiteral("Попытки"), AttemptChoice::label(comparison.counting)}};
}

} // namespace

ReportTable classesReport(const ClassComparison& comparison, const ReportScope& scope) {
    ReportTable table;
    table.name = QStringLiteral("Сравнение классов");
    table.title = scope.title(table.name);
    table.above = scope.lines() + countedLines(comparison);
    table.addUnreadable(comparison.unreadable);
    // References save copying the groups just to add the row for all classes at the end: two
    // classes give three rows.
    std::vector<std::reference_wrapper<const ClassComparison::Group>> groups(
        comparison.classes.begin(), comparison.classes.end());
    groups.push_back(comparison.all);
    // A copy, since the absence columns below must not get into the list that other callers share.
    FigureColumns<ClassComparison::Group> columns = compareClassColumns();
    if (comparison.all.absentees.listsRead)
        columns.insert(columns.end(), compareAbsenceColumns().begin(),
                       compareAbsenceColumns().end());
    addFigureColumns(table, columns, groups);
    table.frozenColumns = 1;
    table.besideFrom = scope.lines().size();
    return table;
}

ReportTable questionsByClassReport(const ClassComparison& comparison, const ReportScope& scope) {
    ReportTable table;
    table.name = QStringLiteral("Вопросы по классам");
    table.title = scope.title(QStringLiteral("Решаемость вопросов по классам, %"));
    table.above = scope.lines() + countedLines(comparison);
    FigureColumns<ClassComparison::Question> columns = compareQuestionColumns();
    // Counted before the class columns are added, so only the question's number and text are
    // frozen: 2.
    table.frozenColumns = int(columns.size());
    for (const ClassComparison::Group& group : comparison.classes)
        columns.push_back(facilityColumn(group));
    columns.push_back(facilityColumn(comparison.all));
    addFigureColumns(table, columns, comparison.all.questions);
    return table;
}
