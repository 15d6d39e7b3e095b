/*
 * Builds a class table in memory, one record per pupil in the given order with the other fields
 * fixed, and saves it; no pupils gives a table without records.
 */
#include "tests/support/ClassFiles.h"

#include "formats/TMyClassTableKind.h"

void writeClassFile(const QString& path, const char16_t* myClass, const char16_t* letter,
                    std::initializer_list<const char16_t*> pupils) {
    TMyClassTableKind table;
    table.MyClass = wideToAnsi(QStringView(myClass));
    table.MyClassLitera = wideToAnsi(QStringView(letter));
    for (const char16_t* pupil : pupils)
        table.AddTMyStudentRecFields(wideToAnsi(QStringView(pupil)), "1", {}, {}, {}, {}, 0);
    table.SaveToFile(path);
}
