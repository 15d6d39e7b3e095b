// The lesson header read, whose lines are UTF-8.

#include "formats/TMyTestListKind.h"
#include "fuzzing/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TMyTestListKind lesson;
    lesson.LoadCFFromBytes(inputBytes(data, size), u"lesson_v1");
    return 0;
}
