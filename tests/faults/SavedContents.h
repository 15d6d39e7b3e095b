#pragma once

#include "formats/TMyClassTableKind.h"
#include "formats/TRezultListsKind.h"

// Two versions of a result and of a class, large enough that a save takes a
// while, so a kill can land inside one.
inline TRezultListsKind makeResult(bool second) {
    TRezultListsKind result;
    result.setFIO(second ? "second" : "first");
    for (int i = 0; i < 2000; ++i)
        result.ResultTable.AddTResultRecFields(i, 0, second ? "question two" : "question one", {},
                                               {}, {}, 1, 2, 30, {}, "a", "b", 1, second);
    return result;
}

inline TMyClassTableKind makeClass(bool second) {
    TMyClassTableKind table;
    table.MyClass = second ? "10" : "9";
    for (int i = 0; i < 2000; ++i)
        table.AddTMyStudentRecFields(second ? "student two" : "student one", "p", {}, {}, {}, {},
                                     i);
    return table;
}
