// The CSV reader that class-import uses on files from outside.

#include "common/CsvText.h"
#include "fuzzing/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QList<QStringList> records = CsvText::parse(QString::fromUtf8(inputBytes(data, size)));
    // What it read writes back as CSV again.
    for (const QStringList& record : records)
        CsvText::record(record);
    return 0;
}
