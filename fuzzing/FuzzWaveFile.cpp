// The wave file reader.

#include "common/IoError.h"
#include "fuzzing/FuzzInput.h"
#include "formats/WaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = inputFile(data, size, ".wav");
    try {
        const WaveSound sound = WaveFile::read(path);
        WaveFile::bytesOf(sound);
    } catch (const IoError&) {
    }
    return 0;
}
