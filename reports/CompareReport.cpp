#include "reports/CompareReport.h"

#include "reports/SchoolFigureTexts.h"

namespace {

QList<QVariantList> countedLines(const ClassComparison& comparison) {
    return {{QStringLiteral("Попытки"), AttemptChoice::label(comparison.counting)}};
}

QVariantList classRow(const ClassComparison::Group& group) {
    const SchoolFigures& f = group.figures;
    QVariantList row{ClassComparison::groupName(group), f.results, ReportTable::number(f.meanMark),
                     ReportTable::number(f.meanPercent)};
    row += schoolFigureCells(f);
    for (const int mark : comparedMarks()) {
        const auto count = group.marks.find(mark);
        row.append(count == group.marks.end() ? 0 : count->second);
    }
    return row;
}

} // namespace

const QList<int>& comparedMarks() {
    static const QList<int> marks{5, 4, 3, 2, 1};
    return marks;
}

ReportTable classesReport(const ClassComparison& comparison, const ReportScope& scope) {
    ReportTable table;
    table.name = QStringLiteral("Сравнение классов");
    table.title = scope.title(table.name);
    table.above = scope.lines() + countedLines(comparison);
    table.addUnreadable(comparison.unreadable);
    table.headers =
        QStringList{QStringLiteral("Класс"), QStringLiteral("Результатов"),
                    QStringLiteral("Средний балл"), QStringLiteral("Средний процент баллов")} +
        schoolFigureLabels();
    for (const int mark : comparedMarks())
        table.headers.append(QStringLiteral("Оценок «%1»").arg(mark));
    table.decimals = {0, 0, 2, 1, 1, 1, 1, 0, 0, 0, 0, 0};
    for (const ClassComparison::Group& group : comparison.classes)
        table.rows.append(classRow(group));
    table.rows.append(classRow(comparison.all));
    table.frozenColumns = 1;
    return table;
}

ReportTable questionsByClassReport(const ClassComparison& comparison, const ReportScope& scope) {
    ReportTable table;
    table.name = QStringLiteral("Вопросы по классам");
    table.title = scope.title(QStringLiteral("Решаемость вопросов по классам, %"));
    table.above = scope.lines() + countedLines(comparison);
    table.headers = {QStringLiteral("№"), QStringLiteral("Вопрос")};
    table.decimals = {0, 0};
    for (const ClassComparison::Group& group : comparison.classes) {
        table.headers.append(ClassComparison::groupName(group));
        table.decimals.append(1);
    }
    table.headers.append(ClassComparison::groupName(comparison.all));
    table.decimals.append(1);
    for (const ClassComparison::Question& q : comparison.all.questions) {
        QVariantList row{q.TestID, ansiToWide(q.MyTestText)};
        for (const ClassComparison::Group& group : comparison.classes)
            row.append(ReportTable::number(ClassComparison::facilityOf(group, q)));
        row.append(q.facility);
        table.rows.append(row);
    }
    table.frozenColumns = 2;
    return table;
}
