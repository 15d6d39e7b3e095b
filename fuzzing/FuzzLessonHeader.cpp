// The lesson header read, whose lines are UTF-8.

#include "common/IoError.h"
#include "fuzzing/FuzzInput.h"
#include "formats/TMyTestListKind.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = inputFile(data, size, ".tst");
    try {
        TMyTestListKind lesson;
        lesson.LoadCFFromFile(path, u"lesson_v1");
    } catch (const IoError&) {
    }
    return 0;
}
