#include "reports/JournalReport.h"

#include "reports/JournalColumns.h"

#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace {

// The columns of each lesson: the most attempts a student made of it.
QList<int> attemptColumns(const Journal& journal) {
    QList<int> columns;
    for (int l = 0; l < int(journal.lessons().size()); ++l) {
        int most = 1;
        for (int s = 0; s < int(journal.students().size()); ++s)
            most = std::max(most, int(journal.marks(s, l).size()));
        columns.append(most);
    }
    return columns;
}

QString lessonHeader(const Journal& journal, int lesson) {
    return journal.lessonTitle(lesson) + u' ' + journal.lessonDate(lesson);
}

// A column of the students' rows with the decimals of its numbers.
void addColumn(ReportTable& table, const QString& header, int decimals = 0) {
    table.headers.append(header);
    table.decimals.append(decimals);
}

// One header row when no lesson was taken twice; else the lessons over
// their attempts, numbered. The marks are whole, the students' means two
// decimals; the rows under the students have decimals of their own.
void addHeaders(ReportTable& table, const Journal& journal, const QList<int>& columns) {
    const bool retaken = std::any_of(columns.begin(), columns.end(), [](int n) { return n > 1; });
    addColumn(table, QStringLiteral("Ученик"));
    if (retaken)
        table.groups.append({QString(), 1});
    for (int l = 0; l < int(columns.size()); ++l) {
        if (!retaken) {
            addColumn(table, lessonHeader(journal, l));
            continue;
        }
        table.groups.append({lessonHeader(journal, l), columns[l]});
        for (int attempt = 1; attempt <= columns[l]; ++attempt)
            addColumn(table, columns[l] > 1 ? QString::number(attempt) : QString());
    }
    addColumn(table, QStringLiteral("Средний балл"), 2);
    addColumn(table, QStringLiteral("Результатов"));
    if (retaken)
        table.groups.append({QString(), 2});
}

// Which attempts the cells show, and the class list the journal is
// joined to, after whose data the sheet holds.
QList<QVariantList> countedLines(const Journal& journal) {
    QList<QVariantList> lines{
        {QStringLiteral("Попытки"), AttemptChoice::label(journal.attempts())}};
    const std::optional<ClassList>& list = journal.classList();
    if (list && !list->file.isEmpty())
        lines.append({QStringLiteral("Список класса"), QFileInfo(list->file).fileName()});
    if (list && !list->repeated.empty()) {
        QVariantList repeated{QStringLiteral("Повторяются в списке")};
        for (const AnsiString& name : list->repeated)
            repeated.append(ansiToWide(name));
        lines.append(repeated);
    }
    return lines;
}

QVariantList studentRow(const Journal& journal, int student, const QList<int>& columns) {
    QVariantList row{journal.studentName(student)};
    for (int l = 0; l < int(columns.size()); ++l) {
        const QList<int> marks = journal.marks(student, l);
        for (int attempt = 0; attempt < columns[l]; ++attempt)
            if (attempt < marks.size())
                row.append(marks[attempt]);
            else
                row.append(attempt == 0 && journal.noResult(student, l)
                               ? QVariant(Journal::noResultText())
                               : QVariant());
    }
    const Journal::Student& s = journal.students()[size_t(student)];
    row.append({ReportTable::number(s.mean), s.count});
    return row;
}

// A row of a figure per lesson, each in its lesson's first column.
QVariantList lessonsRow(const QString& label, const QList<int>& columns,
                        const std::function<QVariant(int lesson)>& figure) {
    QVariantList row{label};
    for (int l = 0; l < int(columns.size()); ++l) {
        row.append(figure(l));
        for (int attempt = 1; attempt < columns[l]; ++attempt)
            row.append(QVariant());
    }
    return row;
}

} // namespace

ReportTable journalReport(const Journal& journal, const ReportScope& scope) {
    ReportTable table;
    table.name = QStringLiteral("Журнал");
    table.title = scope.title(table.name);
    table.above = scope.lines() + countedLines(journal);
    const QList<int> columns = attemptColumns(journal);
    addHeaders(table, journal, columns);
    table.frozenColumns = 1; // the names stay in view
    for (int s = 0; s < int(journal.students().size()); ++s)
        table.rows.append(studentRow(journal, s, columns));
    for (const FigureColumn<JournalLesson>& figure : journalBottomRows(journal)) {
        table.rowDecimals.insert(table.rows.size(), figure.decimals);
        table.rows.append(lessonsRow(figure.header, columns, [&](int l) {
            return Figure::cell(figure.value({journal, l}), figure.decimals);
        }));
    }
    return table;
}
