#include "reports/PupilReport.h"

#include "common/DateTimeValue.h"

#include <cmath>

namespace {

// Trailing zeros dropped, so that a whole trend does not read as a
// measured hundredth.
QString shortNumber(double value) {
    QString text = QString::number(std::abs(value), 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

} // namespace

ReportScope pupilScope(const PupilCard::Pupil& pupil, ReportScope within) {
    within.schoolClass =
        ReportScope::className(ansiToWide(pupil.MyClass), ansiToWide(pupil.MyClassLitera));
    within.student = ansiToWide(pupil.FIO);
    return within;
}

const QStringList& pupilResultHeaders() {
    static const QStringList headers = {
        QStringLiteral("Дата"), QStringLiteral("Предмет"), QStringLiteral("Раздел"),
        QStringLiteral("Урок"), QStringLiteral("Оценка"),  QStringLiteral("Процент"),
        QStringLiteral("Файл"),
    };
    return headers;
}

QString resultDateText(const PupilCard::Result& result) {
    if (!result.MyDateTime)
        return {};
    return DateTimeValue::toQDateTime(*result.MyDateTime)
        .toString(QStringLiteral("dd.MM.yyyy HH:mm"));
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
    table.headers = pupilResultHeaders();
    table.decimals = {0, 0, 0, 0, 0, 1, 0};
    table.frozenColumns = 1; // the dates stay in view
    for (const PupilCard::Result& r : card.results)
        table.rows.append({resultDateText(r), ansiToWide(r.MySubject), ansiToWide(r.MyTheme),
                           ansiToWide(r.MySubTheme), r.ResScore, ReportTable::number(r.percent),
                           r.file});
    return table;
}
