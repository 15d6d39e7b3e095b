// The wave file reader.

#include "common/IoError.h"
#include "formats/WaveFile.h"
#include "fuzzing/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const WaveSound sound = WaveFile::fromBytes(inputBytes(data, size), QStringLiteral("fuzz"));
        WaveFile::bytesOf(sound);
    } catch (const IoError&) {
        // A file that is no PCM wave file says so.
    }
    return 0;
}
