#include "catalogue/CatalogueFields.h"

#include "common/AnsiCodePage.h"
#include "common/CsvText.h"
#include "common/DateTimeValue.h"

const QStringList& CatalogueFields::names() {
    static const QStringList fieldNames = {
        "MyClass",  "MyClassLitera", "MySubject", "MyTheme",    "MySubTheme",
        "MyScript", "FIO",           "ResScore",  "MyDateTime", "FN"};
    return fieldNames;
}

QStringList CatalogueFields::of(const TWorkFilesRec& r) {
    return {ansiToWide(r.MyClass),
            ansiToWide(r.MyClassLitera),
            ansiToWide(r.MySubject),
            ansiToWide(r.MyTheme),
            ansiToWide(r.MySubTheme),
            r.MyScript,
            ansiToWide(r.FIO),
            QString::number(r.ResScore),
            DateTimeValue::isoText(r.MyDateTime),
            r.FN};
}

void CatalogueFields::writeCsv(const TWorkFilesListKind& list,
                               const std::function<void(const QString&)>& write) {
    write(CsvText::kStart + CsvText::record(names()));
    for (const TWorkFilesRec& r : list.aTWorkFilesRec())
        write(CsvText::record(of(r)));
}
