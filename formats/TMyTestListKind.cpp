/*
 * Adds or inserts empty questions numbered one above the largest ID in use.
 */
#include "formats/TMyTestListKind.h"

TRecTest TMyTestListKind::newTest() const {
    TRecTest test;
    test.ID = MaxID() + 1;
    return test;
}

void TMyTestListKind::AddNewTest() { AddTRecTest(newTest()); }

void TMyTestListKind::InsertNewTest(int num) { InsertTRecTest(num, newTest()); }
