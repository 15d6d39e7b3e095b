#include "reports/JournalReport.h"

namespace {

QVariant marksCell(const QList<int>& marks) {
    if (marks.size() == 1)
        return marks.first();
    QStringList texts;
    for (const int mark : marks)
        texts.append(QString::number(mark));
    return marks.isEmpty() ? QVariant() : QVariant(texts.join(u' '));
}

} // namespace

ReportTable journalReport(const Journal& journal) {
    ReportTable table;
    table.name = QStringLiteral("Журнал");
    const int lessons = int(journal.lessons().size());
    table.headers.append(QStringLiteral("Ученик"));
    for (int l = 0; l < lessons; ++l)
        table.headers.append(ansiToWide(journal.lessons()[size_t(l)].MySubTheme) + u' ' +
                             journal.lessonDate(l));
    table.headers.append({QStringLiteral("Средний балл"), QStringLiteral("Результатов")});
    // The name, the lessons (their means), the student's mean, the count.
    table.decimals = QList<int>(lessons + 3, 2);
    table.decimals.first() = 0;
    table.decimals.last() = 0;
    table.frozenColumns = 1; // the names stay in view
    for (int s = 0; s < int(journal.students().size()); ++s) {
        QVariantList row{journal.studentName(s)};
        for (int l = 0; l < lessons; ++l)
            row.append(marksCell(journal.marks(s, l)));
        row.append({ReportTable::number(journal.students()[size_t(s)].mean),
                    journal.students()[size_t(s)].count});
        table.rows.append(row);
    }
    QVariantList means{QStringLiteral("Средний балл")};
    for (int l = 0; l < lessons; ++l)
        means.append(ReportTable::number(journal.lessonMean(l)));
    table.rows.append(means);
    return table;
}
