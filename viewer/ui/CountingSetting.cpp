#include "viewer/ui/CountingSetting.h"

namespace CountingSetting {

Attempts of(std::optional<Attempts> shared, const std::vector<PageChoice>& earlier) {
    if (shared)
        return *shared;
    for (const PageChoice& page : earlier)
        if (page.chosen && *page.chosen != page.firstValue)
            return *page.chosen;
    return Attempts::Last;
}

} // namespace CountingSetting
