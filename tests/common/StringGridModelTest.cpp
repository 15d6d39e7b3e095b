/*
 * Shows a string grid through a Qt item model: fixed cells turn into headers, the rest into data
 * counted from zero. The grid is addressed by column then row, the model by row then column, so
 * the expected positions are both shifted and swapped. Qt's model tester watches each model and
 * aborts on a broken model rule.
 */
#include "common/StringGridModel.h"
#include "tests/support/QtPrinters.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

TEST(StringGridModel, FixedCellsBecomeHeaders) {
    StringGrid grid(3, 3);
    StringGridModel model(grid);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);

    grid.setCell(0, 0, QStringLiteral("№"));
    grid.setCell(1, 0, QStringLiteral("Ученик"));
    grid.setCell(2, 0, QStringLiteral("Оценка"));
    grid.setCell(0, 1, QStringLiteral("1"));
    grid.setCell(1, 1, QStringLiteral("Ёлкина Анна"));
    grid.setCell(2, 2, QStringLiteral("5"));
    // The cells were set on the grid directly, so the model is told to read it anew.
    model.reload();

    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Ученик"));
    EXPECT_EQ(model.headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("1"));
    EXPECT_EQ(model.data(model.index(0, 0), Qt::DisplayRole).toString(),
              QStringLiteral("Ёлкина Анна"));
    // Past one fixed row and one fixed column, index (1, 1) is grid cell (2, 2).
    EXPECT_EQ(model.data(model.index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("5"));

    grid.setRowCount(100000);
    grid.setFixedCols(0);
    model.reload();
    EXPECT_EQ(model.rowCount(), 99999);
    EXPECT_EQ(model.columnCount(), 3);
    // No edit callback is set here, and the cells are read-only without one.
    EXPECT_FALSE(model.flags(model.index(0, 0)).testFlag(Qt::ItemIsEditable));
}

TEST(StringGridModel, EditsGoBackThroughTheCallback) {
    StringGrid grid(4, 3);
    StringGridModel model(grid);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QList<std::tuple<int, int, QString>> edits;
    model.setCellEdited([&](int col, int row, const QString& value) {
        edits.append({col, row, value});
    });

    EXPECT_TRUE(model.flags(model.index(0, 0)).testFlag(Qt::ItemIsEditable));
    // Model row 1, column 2 is grid column 3, row 2, the order the callback gets them in.
    EXPECT_TRUE(model.setData(model.index(1, 2), QStringLiteral("Пароль"), Qt::EditRole));
    EXPECT_EQ(edits, (QList<std::tuple<int, int, QString>>{{3, 2, QStringLiteral("Пароль")}}));
    // The callback only records the edit, so the model itself wrote the grid.
    EXPECT_EQ(grid.cell(3, 2), QStringLiteral("Пароль"));
}
