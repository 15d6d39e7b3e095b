/*
 * Takes the tightest of three caps, then lets floors override it.
 */
#include "viewer/ui/ListRoom.h"

#include <algorithm>

int ListRoom::width() const {
    const int room = std::min({wanted, both / 2, both - pagesLeast});
    return std::max({room, std::min(now, wanted), listLeast});
}
