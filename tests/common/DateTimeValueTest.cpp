/*
 * Checks the conversion between dates kept as a double, QDateTime and text. The first test pins
 * the numbers both ways, and the parsing tests then build their expected values with
 * fromQDateTime().
 */
#include "common/DateTimeValue.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(DateTimeValue, DaysSinceTheEndOf1899) {
    // The whole part counts days from 30 December 1899 and the fraction is the share of the day
    // gone by: in 45000.25 the .25 is 6:00. The last case is the final millisecond of a day.
    const struct {
        double value;
        QDateTime dateTime;
    } cases[] = {
        {0.0, QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
        {1.5, QDateTime(QDate(1899, 12, 31), QTime(12, 0))},
        {45000.25, QDateTime(QDate(2023, 3, 15), QTime(6, 0))},
        {46371.0 + 86399999.0 / 86400000.0, QDateTime(QDate(2026, 12, 15), QTime(23, 59, 59, 999))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(DateTimeValue::toQDateTime(c.value), c.dateTime);
        // A millisecond has no exact binary fraction, so the comparison allows for rounding in the
        // last bits.
        EXPECT_DOUBLE_EQ(DateTimeValue::fromQDateTime(c.dateTime), c.value);
    }
}

TEST(DateTimeValue, ParsesTheResultFileFormWithOrWithoutTime) {
    const auto at = [](int h, int m, int s) {
        return DateTimeValue::fromQDateTime(QDateTime(QDate(2026, 12, 15), QTime(h, m, s)));
    };
    EXPECT_EQ(DateTimeValue::parse(QStringLiteral("15.12.2026 9:05:07")), at(9, 5, 7));
    EXPECT_EQ(DateTimeValue::parse(QStringLiteral("15.12.2026 09:05")), at(9, 5, 0));
    EXPECT_EQ(DateTimeValue::parse(QStringLiteral("15.12.2026")), at(0, 0, 0));
    EXPECT_EQ(DateTimeValue::parse(QStringLiteral(" 15.12.2026 9:5:7 ")), at(9, 5, 7));
    // Text that does not fit as a whole gives no value: 31 February is not moved into March, a
    // two-digit year is not completed, and an hour needs its minutes.
    for (const char* bad :
         {"", "   ", "завтра", "31.02.2026", "15.12.2026 25:00:00", "15/12", "15.12.26",
          "115.12.2026", "15.12.2026 9", "15.12.2026 9:05:", "15.12.2026x"})
        EXPECT_FALSE(DateTimeValue::parse(QString::fromUtf8(bad)).has_value()) << bad;
}

TEST(DateTimeValue, IsoTextIsLocalTimeToTheSecond) {
    // The milliseconds are cut off; rounding 23:59:59.999 would give the next day.
    EXPECT_EQ(DateTimeValue::isoText(46371.0 + 86399999.0 / 86400000.0),
              QStringLiteral("2026-12-15T23:59:59"));
    EXPECT_EQ(DateTimeValue::isoText(1.5), QStringLiteral("1899-12-31T12:00:00"));
}

TEST(DateTimeValue, ReadsBackWhatItFormats) {
    const double value = DateTimeValue::fromQDateTime(QDateTime(QDate(2026, 9, 1), QTime(8, 30)));
    EXPECT_EQ(DateTimeValue::parse(DateTimeValue::format(value)), value);
}
