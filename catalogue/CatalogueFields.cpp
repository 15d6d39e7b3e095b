/*
 * Turns catalogue records into text fields and CSV rows, driven by one table that pairs each
 * field's name with the function fetching its text. names() and of() both walk that table front to
 * back, so the header and the rows agree in the order and number of columns. Both forms of
 * writeCsv end in the second, which hands over the header first and then one row at a time.
 */
#include "catalogue/CatalogueFields.h"

#include "common/AnsiCodePage.h"
#include "common/CsvText.h"
#include "common/DateTimeValue.h"

namespace {

// Each exported field once: its name beside the text it takes from a record.
struct Field {
    const char* name;
    QString (*text)(const TWorkFilesRec& r);
};

// The order here is the column order of an export, and a new line is all a new field needs. The
// lambdas capture nothing, so they convert to plain function pointers.
constexpr Field kFields[] = {
    {"MyClass", [](const TWorkFilesRec& r) { return ansiToWide(r.MyClass); }},
    {"MyClassLitera", [](const TWorkFilesRec& r) { return ansiToWide(r.MyClassLitera); }},
    {"MySubject", [](const TWorkFilesRec& r) { return ansiToWide(r.MySubject); }},
    {"MyTheme", [](const TWorkFilesRec& r) { return ansiToWide(r.MyTheme); }},
    {"MySubTheme", [](const TWorkFilesRec& r) { return ansiToWide(r.MySubTheme); }},
    {"MyScript", [](const TWorkFilesRec& r) { return r.MyScript.text(); }},
    {"MyLessonType", [](const TWorkFilesRec& r) { return QString::number(r.MyLessonType); }},
    {"FIO", [](const TWorkFilesRec& r) { return ansiToWide(r.FIO); }},
    {"ResScore", [](const TWorkFilesRec& r) { return QString::number(r.ResScore); }},
    {"MyDateTime", [](const TWorkFilesRec& r) { return DateTimeValue::isoText(r.MyDateTime); }},
    {"FN", [](const TWorkFilesRec& r) { return r.FN; }},
};

} // namespace

const QStringList& CatalogueFields::names() {
    static const QStringList fieldNames = [] {
        QStringList names;
        for (const Field& field : kFields)
            names.append(QString::fromLatin1(field.name));
        return names;
    }();
    return fieldNames;
}

QStringList CatalogueFields::of(const TWorkFilesRec& r) {
    QStringList texts;
    for (const Field& field : kFields)
        texts.append(field.text(r));
    return texts;
}

void CatalogueFields::writeCsv(const TWorkFilesListKind& list,
                               const std::function<void(const QString&)>& write) {
    const auto& records = list.aTWorkFilesRec();
    // The lambda names its return type because a deduced one would be a copy, and the reference
    // passed on would then point to a temporary.
    writeCsv(
        list.Count(), [&records](int i) -> const TWorkFilesRec& { return records[size_t(i)]; },
        write);
}

void CatalogueFields::writeCsv(int count, const std::function<const TWorkFilesRec&(int)>& record,
                               const std::function<void(const QString&)>& write) {
    // Written before the loop, so an empty list still gives a header.
    write(CsvText::kStart + CsvText::record(names()));
    for (int i = 0; i < count; ++i)
        write(CsvText::record(of(record(i))));
}
