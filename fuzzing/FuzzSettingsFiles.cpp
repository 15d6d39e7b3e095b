// The settings files of the programs and the recent-files list.

#include "formats/IniFile.h"
#include "common/IoError.h"
#include "formats/RecentFilesList.h"
#include "fuzzing/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = inputFile(data, size, ".ini");
    try {
        const IniFile ini = IniFile::load(path);
        ini.readInteger(QStringLiteral("Form"), QStringLiteral("Top"), 10);
        ini.readString(QStringLiteral("MyRecOptions"), QStringLiteral("MyPathForResult"), {});
        RecentFilesList recent;
        recent.load(path);
    } catch (const IoError&) {
    }
    return 0;
}
