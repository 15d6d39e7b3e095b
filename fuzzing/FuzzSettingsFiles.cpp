// The settings files of the programs and the recent-files list.

#include "formats/IniFile.h"
#include "formats/RecentFilesList.h"
#include "fuzzing/FuzzInput.h"

// The same bytes go through both parsers. The values looked up are dropped, since a run only has
// to end without a crash or a sanitizer report.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = inputBytes(data, size);
    const IniFile ini = IniFile::fromBytes(bytes);
    ini.readInteger(QStringLiteral("Form"), QStringLiteral("Top"), 10);
    ini.readString(QStringLiteral("MyRecOptions"), QStringLiteral("MyPathForResult"), {});
    RecentFilesList recent;
    recent.loadBytes(bytes);
    return 0;
}
