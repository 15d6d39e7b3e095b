/*
 * Turns the term's figures into tables of two shapes. termReports makes three long sheets, a line
 * per row of figures, through sheet and the column sets of TermColumns. termPaperReport pivots the
 * same rows: the subjects of term.school become groups of three columns, and paperLine fills one
 * line for a class, a parallel or the school. Both put the same scope and attempts lines above.
 */
#include "reports/TermReport.h"

#include "catalogue/Absentees.h"
#include "catalogue/FoldedText.h"
#include "reports/FigureTable.h"
#include "reports/TermColumns.h"

#include <QHash>

namespace {

using Row = TermFigures::Row;

// Whose data: the scope's lines, a term being over every lesson…
QList<QVariantList> scopeLines(ReportScope scope) {
    scope.theme.clear();
    scope.lesson.clear();
    scope.ofLessons = false;
    return scope.lines();
}

// …then which attempts its figures count.
QList<QVariantList> basisLines(const TermFigures& term, const ReportScope& scope) {
    return scopeLines(scope) +
           QList<QVariantList>{{QStringLiteral("Попытки"), AttemptChoice::label(term.counting)}};
}

ReportTable sheet(const QString& name, const QString& what, const TermFigures& term,
                  const ReportScope& scope, const FigureColumns<Row>& columns,
                  const std::vector<Row>& rows) {
    ReportTable table;
    table.name = name;
    table.title = scope.title(what);
    table.above = basisLines(term, scope);
    addFigureColumns(table, columns, rows);
    // What is left after the common figures are the columns that name the row: 2 for classes and
    // parallels, 1 for the school.
    table.frozenColumns = int(columns.size() - TermColumns::figures().size());
    return table;
}

QString subjectKey(const Row& row) { return FoldedText::of(ansiToWide(row.MySubject)); }

// A line of the paper's table: its name, then under each subject the
// school figures of the row of that subject, empty where there is none.
QVariantList paperLine(const QString& name, const std::vector<const Row*>& rows,
                       const QStringList& subjects) {
    // Rows and headings meet by the same folded key, not by the raw subject text. If two rows
    // share a key, the later one replaces the earlier; value() gives a null pointer for a subject
    // without a row.
    QHash<QString, const Row*> bySubject;
    for (const Row* row : rows)
        bySubject.insert(subjectKey(*row), row);
    QVariantList cells{name};
    for (const QString& subject : subjects) {
        const Row* row = bySubject.value(subject);
        for (const auto& figure :
             {&SchoolFigures::success, &SchoolFigures::quality, &SchoolFigures::sou})
            cells.append(row ? ReportTable::number(row->figures.*figure) : QVariant());
    }
    return cells;
}

} // namespace

QList<ReportTable> termReports(const TermFigures& term, const ReportScope& scope) {
    std::vector<Row> school = term.school;
    // The total goes into a copy as one more subject row. Its label is put in MySubject, converted
    // to ANSI, since the school's first column reads that field.
    school.push_back(term.total);
    school.back().MySubject = wideToAnsi(u"Всего");
    return {sheet(QStringLiteral("Классы"), QStringLiteral("Итоги по классам"), term, scope,
                  TermColumns::classes(), term.rows),
            sheet(QStringLiteral("Параллели"), QStringLiteral("Итоги по параллелям"), term, scope,
                  TermColumns::parallels(), term.parallels),
            sheet(QStringLiteral("Школа"), QStringLiteral("Итоги по школе"), term, scope,
                  TermColumns::school(), school)};
}

ReportTable termPaperReport(const TermFigures& term, const ReportScope& scope) {
    ReportTable table;
    table.name = QStringLiteral("Итоги");
    table.title = scope.title(QStringLiteral("Итоги по классам и предметам"));
    table.above = basisLines(term, scope);
    // Two columns of whose-data lines, as even as they go: the table below
    // them fits a school's page.
    table.besideFrom = (table.above.size() + 1) / 2;
    // headers, groups and decimals grow together: one column for the class name, then three per
    // subject. With 5 subjects that is 16 headers, 16 decimals and 6 groups whose widths add up to
    // 16, and paperLine gives 16 cells in the same order.
    table.headers.append(QStringLiteral("Класс"));
    table.groups.append({QString(), 1});
    table.decimals.append(0);
    QStringList subjects;
    for (const Row& row : term.school) {
        subjects.append(subjectKey(row));
        table.groups.append({ansiToWide(row.MySubject), 3});
        table.headers +=
            {QStringLiteral("Усп., %"), QStringLiteral("Кач., %"), QStringLiteral("СОУ, %")};
        table.decimals += {1, 1, 1};
    }
    table.frozenColumns = 1;
    // Each class's subjects on its line, each parallel's after its classes
    // when it has more than one.
    for (size_t i = 0; i < term.rows.size();) {
        // Works by runs of adjacent rows, so term.rows must keep a class number together and,
        // within it, each letter. Rows of 8А algebra, 8А physics and 8Б algebra give two lines and
        // letters = 2, then a parallel line; 9А alone gives one line. The row at i matches itself,
        // so each pass takes at least one row and ofClass is not empty.
        const AnsiString& number = term.rows[i].MyClass;
        int letters = 0;
        while (i < term.rows.size() && term.rows[i].MyClass == number) {
            std::vector<const Row*> ofClass;
            const AnsiString& letter = term.rows[i].MyClassLitera;
            for (; i < term.rows.size() && term.rows[i].MyClass == number &&
                   term.rows[i].MyClassLitera == letter;
                 ++i)
                ofClass.push_back(&term.rows[i]);
            table.rows.append(paperLine(
                Absentees::className(ofClass.front()->MyClass, ofClass.front()->MyClassLitera),
                ofClass, subjects));
            ++letters;
        }
        if (letters > 1) {
            std::vector<const Row*> parallel;
            for (const Row& row : term.parallels)
                if (row.MyClass == number)
                    parallel.push_back(&row);
            table.rows.append(
                paperLine(QStringLiteral("%1-е классы").arg(ansiToWide(number).trimmed()), parallel,
                          subjects));
        }
    }
    std::vector<const Row*> school;
    for (const Row& row : term.school)
        school.push_back(&row);
    table.rows.append(paperLine(QStringLiteral("Школа"), school, subjects));
    return table;
}
