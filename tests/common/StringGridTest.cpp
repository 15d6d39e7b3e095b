/*
 * Resizes a string grid and reaches past its edges, checking which texts and column widths remain.
 */
#include "common/StringGrid.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(StringGrid, ResizingKeepsTheCellsThatStayInside) {
    StringGrid sg(3, 3);
    sg.setCell(0, 0, QStringLiteral("a"));
    sg.setCell(2, 2, QStringLiteral("z"));
    sg.setCell(1, 1, QStringLiteral("m"));
    sg.setColWidth(1, 120);

    sg.setColCount(2);
    EXPECT_EQ(sg.cell(0, 0), QStringLiteral("a"));
    EXPECT_EQ(sg.cell(1, 1), QStringLiteral("m"));
    // Column 2 is gone, and its "z" with it; a read there gives an empty string.
    EXPECT_EQ(sg.cell(2, 2), QString());
    sg.setColCount(4);
    // Widening keeps column 1's text and width, while the new column 3 gets the default width.
    EXPECT_EQ(sg.cell(1, 1), QStringLiteral("m"));
    EXPECT_EQ(sg.colWidth(1), 120);
    EXPECT_EQ(sg.colWidth(3), StringGrid::kDefaultColWidth);

    // Shrinking discards rows 1 and 2 rather than hiding them, so growing again brings back an
    // empty "m" cell.
    sg.setRowCount(1);
    sg.setRowCount(3);
    EXPECT_EQ(sg.cell(0, 0), QStringLiteral("a"));
    EXPECT_EQ(sg.cell(1, 1), QString());
}

TEST(StringGrid, CellsOutsideTheGridReadEmptyAndIgnoreWrites) {
    StringGrid sg(2, 2);
    sg.setCell(2, 0, QStringLiteral("x"));
    sg.setCell(0, -1, QStringLiteral("x"));
    EXPECT_EQ(sg.cell(2, 0), QString());
    EXPECT_EQ(sg.cell(-1, 0), QString());
    sg.setColWidth(5, 10);
    EXPECT_EQ(sg.colWidth(5), 0);
}
