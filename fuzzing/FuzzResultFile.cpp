// The whole result read and both header-only reads of a result file.

#include "formats/TRezultListsKind.h"
#include "fuzzing/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = inputBytes(data, size);
    TRezultListsKind result;
    result.LoadFromBytes(bytes);
    StringGrid grid;
    result.ResultToSG(grid);
    result.LoadCFFromBytes(bytes);
    TResultTableKind table;
    table.LoadCFFromBytes(bytes);
    return 0;
}
