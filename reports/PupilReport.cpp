/*
 * Builds the sheets of a pupil's card and the text of its trend. Each sheet starts with the lines
 * of the scope and its own lines above the table, then takes its headers and rows from the column
 * lists in PupilColumns. pupilReports() gives both sheets the same scope.
 */
#include "reports/PupilReport.h"

#include "reports/FigureTable.h"
#include "reports/PupilColumns.h"

#include <cmath>

namespace {

// Trailing zeros dropped, so that a whole trend does not read as a
// measured hundredth.
QString shortNumber(double value) {
    // The sign is left to trendText(), which writes a true minus. With two decimals there is
    // always a point to stop at: 3.2 goes "3.20" to "3.2", and 10 goes "10.00" to "10." to "10",
    // keeping its own zero.
    QString text = QString::number(std::abs(value), 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

} // namespace

// The scope comes by value, so the caller's stays as it was; only the class and the student are
// replaced.
ReportScope pupilScope(const PupilCard::Pupil& pupil, ReportScope within) {
    within.schoolClass =
        ReportScope::className(ansiToWide(pupil.MyClass), ansiToWide(pupil.MyClassLitera));
    within.student = ansiToWide(pupil.FIO);
    return within;
}

QString trendText(std::optional<double> trend) {
    if (!trend)
        return QStringLiteral("—");
    const QString sign = *trend > 0   ? QStringLiteral("+")
                         : *trend < 0 ? QStringLiteral("−")
                                      : QString();
    return sign + shortNumber(*trend) + QStringLiteral(" п. за тест");
}

ReportTable pupilReport(const PupilCard& card, const ReportScope& scope) {
    ReportTable table;
    table.name = QStringLiteral("Ученик");
    table.title = scope.title(QStringLiteral("Карточка ученика"));
    table.above = scope.lines();
    table.above += QList<QVariantList>{
        {QStringLiteral("Средний балл"), ReportTable::number(card.meanMark)},
        {QStringLiteral("Средний процент баллов"), ReportTable::number(card.meanPercent)},
        {QStringLiteral("Тренд процента, п. за тест"), ReportTable::number(card.trend)},
    };
    table.addUnreadable(card.unreadable);
    addFigureColumns(table, PupilResults::columns(), card.results);
    table.frozenColumns = 1; // the dates stay in view
    // The index of the first line after the scope's own: with three scope lines it is 3, the mean
    // mark's line.
    table.besideFrom = scope.lines().size();
    // Must follow addFigureColumns(), which fills the headers; indexOf() gives -1 for a header
    // that is not there.
    table.fileColumns = {table.headers.indexOf(QStringLiteral("Файл"))};
    return table;
}

ReportTable pupilSubjectsReport(const PupilCard& card, const ReportScope& scope) {
    ReportTable table;
    table.name = QStringLiteral("По предметам");
    table.title = scope.title(QStringLiteral("Карточка ученика по предметам"));
    table.above = scope.lines();
    table.above.append(
        {QStringLiteral("Тренд"), QStringLiteral("по последней попытке каждого урока предмета")});
    table.besideFrom = scope.lines().size();
    addFigureColumns(table, PupilSubjects::columns(), card.subjects);
    table.frozenColumns = 1; // the subjects stay in view
    return table;
}

QList<ReportTable> pupilReports(const PupilCard& card, const ReportScope& scope) {
    return {pupilReport(card, scope), pupilSubjectsReport(card, scope)};
}
