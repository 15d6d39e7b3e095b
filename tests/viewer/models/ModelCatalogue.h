#pragma once

#include "catalogue/TWorkFilesListKind.h"

// A small catalogue written in code for the models' tests: class 9А and 9Б,
// two lessons, a retake.
//   a  Иванов Кирилл 9А  Физика «Законы Ньютона» 01.12 mark 3
//   b  Иванов Кирилл 9А  Физика «Законы Ньютона» 03.12 mark 5 (the retake)
//   c  Агеева Анна   9Б  Физика «Законы Ньютона» 01.12 mark 4
//   d  Агеева Анна   9Б  Химия  «Кислоты»        02.12 mark 2
inline TWorkFilesListKind modelCatalogue() {
    TWorkFilesListKind catalogue;
    const auto add = [&](const char16_t* fio, const char16_t* letter, const char16_t* subject,
                         const char16_t* lesson, qint32 mark, double date, const char* fn) {
        catalogue.AddTWorkFilesRecFields(
            "9", wideToAnsi(QStringView(letter)), wideToAnsi(QStringView(subject)),
            wideToAnsi(u"Раздел"), wideToAnsi(QStringView(lesson)), QStringLiteral("1.0"),
            wideToAnsi(QStringView(fio)), mark, date, QString::fromLatin1(fn));
    };
    add(u"Иванов Кирилл", u"А", u"Физика", u"Законы Ньютона", 3, 46357.4, "a");
    add(u"Иванов Кирилл", u"А", u"Физика", u"Законы Ньютона", 5, 46359.4, "b");
    add(u"Агеева Анна", u"Б", u"Физика", u"Законы Ньютона", 4, 46357.5, "c");
    add(u"Агеева Анна", u"Б", u"Химия", u"Кислоты", 2, 46358.4, "d");
    return catalogue;
}
