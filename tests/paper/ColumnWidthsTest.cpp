/*
 * Tables of columns, page widths and expected results for the two steps of laying out a table:
 * sharing a page's width among its columns, and splitting columns that do not fit into bands. The
 * three numbers of a Need are the least width, the width of the cells on one line and that of the
 * header.
 */
#include "paper/ColumnWidths.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using ColumnWidths::Need;

// The start value is 0.0 because an integer 0 would make the sum drop fractions.
qreal sum(const QList<qreal>& widths) { return std::accumulate(widths.begin(), widths.end(), 0.0); }

} // namespace

TEST(ColumnWidths, FittedGivesEachItsLeastThenTheWrappedCellsThenTheHeaders) {
    // With 90 for leasts of 10 and 20, the spare is 60, and the second column's cells lack just
    // that. It becomes 80 and the header of the first gets nothing. With 50, lacks of 30 and 60
    // share a spare of 30 as 10 and 20, but a lack of 4 is met whole.
    const struct {
        const char* what;
        QList<Need> columns;
        qreal page;
        QList<qreal> widths;
    } cases[] = {
        {"room for all: every cell and header on one line",
         {{10, 10, 30}, {20, 80, 25}},
         200,
         {30, 80}},
        {"the spare goes to the wrapped cells first", {{10, 10, 30}, {20, 80, 25}}, 90, {10, 80}},
        {"the wrapped cells share the spare by what they lack",
         {{10, 40, 10}, {10, 70, 10}},
         50,
         {20, 30}},
        {"a short text gets its one line, the long one the rest",
         {{10, 14, 10}, {10, 70, 10}},
         50,
         {14, 36}},
        {"the headers share what the cells leave, the short one whole",
         {{10, 10, 20}, {10, 10, 40}},
         50,
         {20, 30}},
        {"no spare: the leasts", {{30, 90, 50}, {20, 20, 60}}, 50, {30, 20}},
    };
    for (const auto& c : cases) {
        const QList<qreal> widths = ColumnWidths::fitted(c.columns, c.page);
        ASSERT_EQ(widths.size(), c.widths.size()) << c.what;
        for (qsizetype i = 0; i < widths.size(); ++i)
            EXPECT_NEAR(widths[i], c.widths[i], 1e-9) << c.what << ", column " << i;
        // The bound names columns 0 and 1, so each case has two columns.
        EXPECT_LE(sum(widths),
                  std::max(c.page, sum({c.columns[0].least, c.columns[1].least})) + 1e-9)
            << c.what;
    }
}

TEST(ColumnWidths, BandsRepeatTheNamesAndTakeEveryOtherColumnOnce) {
    const auto columns = [](QList<qreal> leasts) {
        QList<Need> needs;
        for (const qreal least : leasts)
            needs.append({least, least, least});
        return needs;
    };
    // Repeated columns count against every band they stand on: 30 + 10 + 10 fills a page of 50,
    // and the next band begins with the 30 again.
    const struct {
        const char* what;
        QList<Need> columns;
        int repeated;
        qreal page;
        QList<QList<int>> bands;
    } cases[] = {
        {"all fit: one band", columns({30, 10, 10}), 1, 50, {{0, 1, 2}}},
        {"the names on every band", columns({30, 10, 10, 10, 10}), 1, 50, {{0, 1, 2}, {0, 3, 4}}},
        {"two columns of names",
         columns({10, 10, 20, 20, 20}),
         2,
         45,
         {{0, 1, 2}, {0, 1, 3}, {0, 1, 4}}},
        {"a column as wide as the page beside the names: a band alone, no names",
         columns({30, 10, 60}),
         1,
         60,
         {{0, 1}, {2}}},
        {"a column wider than the page still printed", columns({10, 80}), 1, 50, {{0}, {1}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColumnWidths::bands(c.columns, c.repeated, c.page), c.bands) << c.what;
}
