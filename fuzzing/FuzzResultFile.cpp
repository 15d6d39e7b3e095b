// The whole result read, both header-only reads of a result file, and the
// check that a result being written holds every block.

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
    TRezultListsKind::HoldsEveryBlock(bytes);
    return 0;
}
