// The class file read, its header-only read and its check.

#include "formats/TMyClassTableKind.h"
#include "fuzzing/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = inputBytes(data, size);
    TMyClassTableKind table;
    table.LoadFromBytes(bytes, TMyClassTableKind::FileId);
    StringGrid grid;
    table.ToSG(grid);
    table.LoadCFFromBytes(bytes, TMyClassTableKind::FileId);
    TMyClassTable::MonitBytes(bytes, TMyClassTableKind::FileId);
    return 0;
}
