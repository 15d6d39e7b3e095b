/*
 * Writes result records as semicolon-separated text under a header row. Headers and records both
 * take their order from CatalogueFields and are matched by position alone; the header names and
 * the form of the date are what changes here.
 */
#include "reports/ResultListCsv.h"

#include "catalogue/CatalogueFields.h"
#include "common/CsvText.h"
#include "common/DateTimeValue.h"

#include <QHash>

namespace {

// What people call the catalogue's fields.
const QHash<QString, QString> kHeaders = {
    {QStringLiteral("MyClass"), QStringLiteral("Класс")},
    {QStringLiteral("MyClassLitera"), QStringLiteral("Литера")},
    {QStringLiteral("MySubject"), QStringLiteral("Предмет")},
    {QStringLiteral("MyTheme"), QStringLiteral("Раздел")},
    {QStringLiteral("MySubTheme"), QStringLiteral("Тема урока")},
    {QStringLiteral("MyScript"), QStringLiteral("Версия урока")},
    {QStringLiteral("MyLessonType"), QStringLiteral("Тип урока")},
    {QStringLiteral("FIO"), QStringLiteral("Ученик")},
    {QStringLiteral("ResScore"), QStringLiteral("Оценка")},
    {QStringLiteral("MyDateTime"), QStringLiteral("Дата")},
    {QStringLiteral("FN"), QStringLiteral("Файл")},
};

// The ISO text rearranged: no time-zone lookup for each of many rows.
QString dateText(double value) {
    const QString iso = DateTimeValue::isoText(value); // yyyy-MM-ddTHH:mm:ss
    // Cut by position: "2026-12-16T09:05:00" gives "16.12.2026 09:05:00".
    return iso.mid(8, 2) + u'.' + iso.mid(5, 2) + u'.' + iso.left(4) + u' ' + iso.mid(11);
}

} // namespace

const QStringList& ResultListCsv::headers() {
    static const QStringList russian = [] {
        QStringList names;
        // A field without an entry in kHeaders keeps its own name, so the header row does not lose
        // a column.
        for (const QString& field : CatalogueFields::names())
            names.append(kHeaders.value(field, field));
        return names;
    }();
    return russian;
}

QStringList ResultListCsv::of(const TWorkFilesRec& r) {
    // The index is found once and used unchecked below, so "MyDateTime" must stay among the
    // catalogue's names.
    static const qsizetype date = CatalogueFields::names().indexOf(QStringLiteral("MyDateTime"));
    QStringList fields = CatalogueFields::of(r);
    fields[date] = dateText(r.MyDateTime);
    return fields;
}

QString ResultListCsv::text(int count, const std::function<const TWorkFilesRec&(int)>& record) {
    QString text = CsvText::kStart + CsvText::record(headers(), kSeparator);
    // Records are asked for in rising order, and each is turned into text before the next is asked
    // for.
    for (int i = 0; i < count; ++i)
        text += CsvText::record(of(record(i)), kSeparator);
    return text;
}
