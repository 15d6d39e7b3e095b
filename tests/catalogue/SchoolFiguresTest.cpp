#include "catalogue/SchoolFigures.h"

#include <gtest/gtest.h>

namespace {

using O = std::optional<double>;

} // namespace

// Marks 0 (a result not marked) count in the mean mark but not in the
// school's three figures; a result without points has no percent.
TEST(SchoolFigures, AsASchoolReportsThem) {
    const struct {
        const char* what;
        std::vector<SchoolFigures::Result> results;
        int count;
        O meanMark, meanPercent, success, quality, sou;
    } cases[] = {
        // N = 6 of marks 1–5: 4 of 3–5, 3 of 4–5; СОУ (100 + 2·64 + 36 + 16 + 7)/6.
        {"every mark",
         {{5, 100}, {4, 80}, {4, 75}, {3, 60}, {2, 40}, {1, 10}, {0, std::nullopt}},
         7,
         2.71,
         60.8,
         66.7,
         50.0,
         47.8},
        {"one result", {{4, 70}}, 1, 4.0, 70.0, 100.0, 100.0, 64.0},
        {"only unmarked", {{0, 50}, {0, std::nullopt}}, 2, 0.0, 50.0, {}, {}, {}},
        {"no points anywhere", {{3, std::nullopt}}, 1, 3.0, {}, 100.0, 0.0, 36.0},
        {"none", {}, 0, {}, {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SchoolFigures f = SchoolFigures::of(c.results);
        EXPECT_EQ(f.results, c.count);
        EXPECT_EQ(f.meanMark, c.meanMark);
        EXPECT_EQ(f.meanPercent, c.meanPercent);
        EXPECT_EQ(f.success, c.success);
        EXPECT_EQ(f.quality, c.quality);
        EXPECT_EQ(f.sou, c.sou);
    }
}

// The figures of classes together are those of all their results: a
// comparison's "all" row is summed from its classes'.
TEST(SchoolFigures, TalliesOfGroupsAddUp) {
    const std::vector<SchoolFigures::Result> a{{5, 100}, {2, 40}, {0, std::nullopt}};
    const std::vector<SchoolFigures::Result> b{{4, 75}, {3, 60}, {1, 10}};
    SchoolFigures::Tally sum, ofB;
    for (const auto& r : a)
        sum.add(r);
    for (const auto& r : b)
        ofB.add(r);
    sum += ofB;
    std::vector<SchoolFigures::Result> both = a;
    both.insert(both.end(), b.begin(), b.end());
    const SchoolFigures whole = SchoolFigures::of(both), summed = sum.figures();
    EXPECT_EQ(summed.results, 6);
    EXPECT_EQ(summed.meanMark, whole.meanMark);
    EXPECT_EQ(summed.meanPercent, whole.meanPercent);
    EXPECT_EQ(summed.success, 60.0);
    EXPECT_EQ(summed.quality, whole.quality);
    EXPECT_EQ(summed.sou, whole.sou);
}
