#include "reports/ReportAuthor.h"

#include "common/IoError.h"
#include "common/SettingsLocation.h"
#include "formats/IniFile.h"

namespace {

const QString kSection = QStringLiteral("Report");
const QString kSchool = QStringLiteral("School");
const QString kTeacher = QStringLiteral("Teacher");

} // namespace

ReportAuthor ReportAuthor::read(const IniFile& ini) {
    return {ini.readString(kSection, kSchool, {}).trimmed(),
            ini.readString(kSection, kTeacher, {}).trimmed()};
}

void ReportAuthor::write(IniFile& ini) const {
    // Only what was given: a file without them reads as before.
    if (!school.isEmpty())
        ini.writeString(kSection, kSchool, school);
    if (!teacher.isEmpty())
        ini.writeString(kSection, kTeacher, teacher);
}

ReportAuthor ReportAuthor::ofViewer() {
    try {
        return read(IniFile::load(settingsFilePathOf(QStringLiteral("Quorbin"))));
    } catch (const IoError&) {
        // The viewer's settings are a convenience here: unreadable, the
        // report names no one rather than failing.
        return {};
    }
}
