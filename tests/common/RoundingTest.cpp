/*
 * Checks that a ratio of integers is rounded to the given decimals, halves away from zero: 1 / 8
 * gives 0.13.
 */
#include "common/Rounding.h"

#include <gtest/gtest.h>

TEST(Rounding, HalvesGoAwayFromZeroEvenWhereADoubleFallsShort) {
    const struct {
        qint64 numerator, denominator;
        int decimals;
        double expected;
    } cases[] = {
        {179, 40, 2, 4.48}, // 4.475, a hair under as a double
        {-179, 40, 2, -4.48}, {1, 8, 2, 0.13},  {2, 3, 2, 0.67},
        {100, 3, 1, 33.3},    {13, 4, 2, 3.25}, {0, 7, 1, 0.0},
    };
    // Compared without a tolerance: the result must be the same double as the literal.
    for (const auto& c : cases)
        EXPECT_EQ(roundedRatio(c.numerator, c.denominator, c.decimals), c.expected)
            << c.numerator << " / " << c.denominator;
}
