/*
 * Checks the list's width against what its columns want, its present width and the width shared
 * with the pages.
 */
#include "viewer/ui/ListRoom.h"

#include <gtest/gtest.h>

// The list's columns want 835 px; the pages need 568 for their tabs and the
// filters 200.
TEST(ListRoom, WhatTheColumnsWantWithinTheWindowsRoom) {
    // With both = 1094 the tabs leave 1094 - 568 = 526, under half, so 526. With 1200 they leave
    // 632, but half is 600. With 794 they leave 226, so the present 264 stays.
    const struct {
        const char* what;
        int wanted;
        int now;
        int both;
        int width;
    } cases[] = {
        {"a wide window: all it wants", 835, 598, 1794, 835},
        {"the first start: as far as the tabs allow", 835, 364, 1094, 526},
        {"up to half the window", 835, 400, 1200, 600},
        {"a narrow window: never less than it had", 835, 264, 794, 264},
        {"the least window: never less than its filters", 835, 164, 494, 200},
        {"it wants less than it has", 300, 364, 1094, 300},
    };
    for (const auto& c : cases)
        EXPECT_EQ((ListRoom{c.wanted, c.now, c.both, 568, 200}.width()), c.width) << c.what;
}
