#include "reports/JournalReport.h"

#include "reports/SchoolFigureTexts.h"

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

// One header row when no lesson was taken twice; else the lessons over
// their attempts, numbered.
void addHeaders(ReportTable& table, const Journal& journal, const QList<int>& columns) {
    const bool retaken = std::any_of(columns.begin(), columns.end(), [](int n) { return n > 1; });
    table.headers.append(QStringLiteral("Ученик"));
    if (retaken)
        table.groups.append({QString(), 1});
    for (int l = 0; l < int(columns.size()); ++l) {
        if (!retaken) {
            table.headers.append(lessonHeader(journal, l));
            continue;
        }
        table.groups.append({lessonHeader(journal, l), columns[l]});
        for (int attempt = 1; attempt <= columns[l]; ++attempt)
            table.headers.append(columns[l] > 1 ? QString::number(attempt) : QString());
    }
    table.headers.append({QStringLiteral("Средний балл"), QStringLiteral("Результатов")});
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
    // The marks are whole; the lessons' means under them two decimals.
    table.decimals = QList<int>(table.headers.size(), 2);
    table.decimals.first() = 0;
    table.decimals.last() = 0;
    table.frozenColumns = 1; // the names stay in view
    for (int s = 0; s < int(journal.students().size()); ++s)
        table.rows.append(studentRow(journal, s, columns));
    table.rows.append(lessonsRow(QStringLiteral("Средний балл"), columns, [&](int l) {
        return ReportTable::number(journal.lessonMean(l));
    }));
    for (int figure = 0; figure < int(schoolFigureLabels().size()); ++figure) {
        table.rowDecimals.insert(table.rows.size(), 1); // percents, as the window shows them
        table.rows.append(lessonsRow(schoolFigureLabels()[figure], columns, [&](int l) {
            return schoolFigureCells(journal.lessonFigures(l))[figure];
        }));
    }
    if (journal.classList())
        table.rows.append(lessonsRow(Journal::notTakenLabel(), columns,
                                     [&](int l) { return QVariant(journal.notTaken(l)); }));
    return table;
}
