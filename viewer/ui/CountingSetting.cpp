/*
 * Settles one counting choice for all the pages from a settings file: a shared value wins,
 * otherwise the pages' older keys are searched in order. write() touches the shared key alone, so
 * after it the older keys no longer matter.
 */
#include "viewer/ui/CountingSetting.h"

#include "formats/IniFile.h"

namespace CountingSetting {

namespace {

const QString kSharedSection = QStringLiteral("Figures");
const QString kAttemptsKey = QStringLiteral("Attempts");

} // namespace

Attempts of(std::optional<Attempts> shared, const std::vector<PageChoice>& earlier) {
    if (shared)
        return *shared;
    // A stored value equal to the page's first one shows no decision and is passed over: with All,
    // All and Best stored, the third page's Best is taken.
    for (const PageChoice& page : earlier)
        if (page.chosen && *page.chosen != page.firstValue)
            return *page.chosen;
    return Attempts::Last;
}

Attempts read(const IniFile& ini) {
    const auto chosen = [&ini](const QString& section) {
        return AttemptChoice::parse(ini.readString(section, kAttemptsKey, {}));
    };
    return of(chosen(kSharedSection),
              {{chosen(QStringLiteral("LessonStats")), Attempts::All},
               {chosen(QStringLiteral("Journal")), Attempts::All},
               {chosen(QStringLiteral("ClassComparison")), Attempts::Last}});
}

void write(IniFile& ini, Attempts counting) {
    ini.writeString(kSharedSection, kAttemptsKey, AttemptChoice::name(counting));
}

} // namespace CountingSetting
