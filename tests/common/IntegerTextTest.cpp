/*
 * Checks that text is turned into a 32-bit number by one set of rules, for byte text and wide text
 * alike. Text that breaks them gives 0, so a caller cannot tell "abc" from "0" by the result.
 */
#include "common/IntegerText.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

// Blanks may stand before the number but not after it. A sign goes before the hexadecimal prefix,
// so "-$10" is -16. A number out of range gives 0 and is not clipped to the nearest limit.
TEST(IntegerText, ParsesWithThePlatformRules) {
    const struct {
        const char* text;
        qint32 expected;
    } cases[] = {
        {"12", 12},
        {" 12", 12},
        {"   -7", -7},
        {"+5", 5},
        {"0012", 12},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"$1F", 31},
        {"x10", 16},
        {"X10", 16},
        {"0x10", 16},
        {"0X1f", 31},
        {"-$10", -16},
        {"$7FFFFFFF", 2147483647},
        // Everything below does not parse and gives 0.
        {"", 0},
        {" ", 0},
        {"12 ", 0},
        {"1 2", 0},
        {"abc", 0},
        {"1a", 0},
        {"12.0", 0},
        {"\t5", 0},
        {"- 5", 0},
        {"+", 0},
        {"$", 0},
        {"0x", 0},
        {"$G", 0},
        {"2147483648", 0},
        {"-2147483649", 0},
        {"99999999999999999999", 0},
        {"$100000000", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseInt32(QByteArrayView(c.text)), c.expected);
    }
}

TEST(IntegerText, WideTextFollowsTheSameRules) {
    EXPECT_EQ(parseInt32(QStringView(u" 42")), 42);
    // The leading 7 is not taken on its own; the whole text has to be a number.
    EXPECT_EQ(parseInt32(QStringView(u"7 уроков")), 0);
    EXPECT_EQ(parseInt32(QStringView(u"４２")), 0); // full-width digits are no digits
}
