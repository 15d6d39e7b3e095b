#include "reports/JournalReport.h"

#include <algorithm>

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

} // namespace

ReportTable journalReport(const Journal& journal, const ReportScope& scope) {
    ReportTable table;
    table.name = QStringLiteral("Журнал");
    table.title = scope.title(table.name);
    table.above = scope.lines();
    const QList<int> columns = attemptColumns(journal);
    addHeaders(table, journal, columns);
    // The marks are whole; the lessons' means under them two decimals.
    table.decimals = QList<int>(table.headers.size(), 2);
    table.decimals.first() = 0;
    table.decimals.last() = 0;
    table.frozenColumns = 1; // the names stay in view
    for (int s = 0; s < int(journal.students().size()); ++s) {
        QVariantList row{journal.studentName(s)};
        for (int l = 0; l < int(columns.size()); ++l) {
            const QList<int> marks = journal.marks(s, l);
            for (int attempt = 0; attempt < columns[l]; ++attempt)
                row.append(attempt < marks.size() ? QVariant(marks[attempt]) : QVariant());
        }
        row.append({ReportTable::number(journal.students()[size_t(s)].mean),
                    journal.students()[size_t(s)].count});
        table.rows.append(row);
    }
    QVariantList means{QStringLiteral("Средний балл")};
    for (int l = 0; l < int(columns.size()); ++l) {
        means.append(ReportTable::number(journal.lessonMean(l)));
        for (int attempt = 1; attempt < columns[l]; ++attempt)
            means.append(QVariant());
    }
    table.rows.append(means);
    return table;
}
