// The whole result read and both header-only reads of a result file.

#include "common/IoError.h"
#include "fuzzing/FuzzInput.h"
#include "formats/TRezultListsKind.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = inputFile(data, size, ".rsl");
    try {
        TRezultListsKind result;
        result.LoadFromFile(path);
        StringGrid grid;
        result.ResultToSG(grid);
        result.LoadCFFromFile(path);
        TResultTableKind table;
        table.LoadCFFromFile(path);
    } catch (const IoError&) {
    }
    return 0;
}
