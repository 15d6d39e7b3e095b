/*
 * Words one set of filter fields three ways: label and value lines to stand above a table, a
 * one-line title, and a file name. The lines spell out an unset class, subject, section or lesson
 * as "all", the title does so for the class and the dates alone, and the file name drops what is
 * unset. Lines and title take the filter's dates from datesText(), while the file name carries the
 * day the report was made.
 */
#include "reports/ReportScope.h"

#include <QRegularExpression>

namespace {

QString orAll(const QString& value, const char* all) {
    return value.isEmpty() ? QString::fromUtf8(all) : value;
}

QString day(const QDate& date) { return date.toString(QStringLiteral("dd.MM.yyyy")); }

} // namespace

QString ReportScope::className(const QString& number, const QString& letter) {
    if (number.isEmpty() && !letter.isEmpty())
        return QStringLiteral("литера ") + letter;
    return number + letter;
}

// Each bound is worded by itself, so a first date without a last one gives just "с 01.12.2026".
QString ReportScope::datesText() const {
    QStringList bounds;
    if (from)
        bounds.append(QStringLiteral("с ") + day(*from));
    if (to)
        bounds.append(QStringLiteral("по ") + day(*to));
    return bounds.isEmpty() ? QStringLiteral("все даты") : bounds.join(u' ');
}

QList<QVariantList> ReportScope::lines() const {
    QList<QVariantList> lines{
        {QStringLiteral("Класс"), orAll(schoolClass, "все классы")},
        {QStringLiteral("Предмет"), orAll(subject, "все предметы")},
    };
    if (ofLessons)
        lines += {{QStringLiteral("Раздел"), orAll(theme, "все разделы")},
                  {QStringLiteral("Тема урока"), orAll(lesson, "все уроки")}};
    if (!lessonType.isEmpty())
        lines.append({QStringLiteral("Тип урока"), lessonType});
    if (!student.isEmpty())
        lines.append({QStringLiteral("Ученик"), student});
    lines.append({QStringLiteral("Даты"), datesText()});
    lines.append({QStringLiteral("Составлен"), day(made)});
    return lines;
}

QString ReportScope::title(const QString& what) const {
    QStringList parts{what, orAll(schoolClass, "все классы")};
    for (const QString& part : {subject, lesson, lessonType, student})
        if (!part.isEmpty())
            parts.append(part);
    parts.append(datesText());
    return parts.join(QStringLiteral(" — "));
}

QString ReportScope::fileName(const QString& what, const QString& suffix) const {
    QStringList parts{what};
    for (const QString& part : {schoolClass, subject, lesson, lessonType, student})
        if (!part.isEmpty())
            parts.append(part);
    parts.append(made.toString(Qt::ISODate));
    // Not a folder, a drive or a device of any system the file may go to.
    static const QRegularExpression unfit(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    // The suffix is joined on after the replacement, so it is kept exactly as the caller gave it:
    // "8/В" becomes "8-В", ".xlsx" stays.
    return parts.join(u' ').replace(unfit, QStringLiteral("-")) + suffix;
}
