// The class file read, its header-only read and its check.

#include "common/IoError.h"
#include "formats/TMyClassTableKind.h"
#include "fuzzing/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = inputFile(data, size, ".cls");
    try {
        TMyClassTableKind table;
        table.LoadFromFile(path);
        StringGrid grid;
        table.ToSG(grid);
        table.LoadCFFromFile(path);
        TMyClassTable::MonitFile(path, TMyClassTableKind::FileId);
    } catch (const IoError&) {
    }
    return 0;
}
