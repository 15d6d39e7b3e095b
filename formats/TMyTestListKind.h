#pragma once

#include "formats/TMyTestList.h"

class TMyTestListKind : public TMyTestList {
public:
    // A new empty question whose ID is one above the largest; the first
    // question of an empty lesson gets ID 1.
    void AddNewTest();
    // The same question put in by the list's insert rules: appended to an
    // empty list, inserted at a valid num, and not added for any other num.
    void InsertNewTest(int num);

private:
    TRecTest newTest() const;
};
