/*
 * Checks PupilModel by giving it two hand-made results of a pupil's card and reading the table
 * back through the model's own interface. The expected rows hold the display text of the columns
 * in order. The tool-tips, a header and the emptied model are checked after that.
 */
#include "viewer/ui/PupilModel.h"

#include "common/DateTimeValue.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

// A result a row, oldest first as the card gives them; a result without
// points has no percent, and says why; a retake is marked.
TEST(PupilModel, ShowsEachResultOfTheCard) {
    PupilModel model;
    // Checks the model's signals and indexes through both show calls, and aborts the program on a
    // breach instead of only failing the test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Subject and theme are the same in both results, so the rows differ just in what the cases
    // are about. A percent of nullopt stands for a result without points.
    const auto result = [](const char* when, const char16_t* lesson, qint32 mark,
                           std::optional<double> percent, const char* file, bool retake) {
        return PupilCard::Result{DateTimeValue::parse(QLatin1String(when)),
                                 wideToAnsi(u"Физика"),
                                 wideToAnsi(u"Механика"),
                                 wideToAnsi(lesson),
                                 mark,
                                 percent,
                                 QString::fromUtf8(file),
                                 retake};
    };
    model.show(
        {result("12.10.2026 10:00:00", u"Скорость", 4, 75.0, "/р/7Б/Физика/k2.rsl", false),
         result("02.11.2026 9:05:00", u"Скорость", 5, std::nullopt, "/р/7Б/Физика/b.rsl", true)});
    // ASSERT, since the rows below are compared cell by cell and mean nothing with another number
    // of columns.
    ASSERT_EQ(model.columnCount(), int(PupilModel::ColumnCount));
    // Times lose their seconds and gain a leading zero (9:05:00 shows as 09:05), 75.0 keeps one
    // decimal, and the file column shows the name without its folders.
    const QStringList rows[] = {
        {"12.10.2026 10:00", "Физика", "Механика", "Скорость", "", "4", "75.0", "k2.rsl"},
        {"02.11.2026 09:05", "Физика", "Механика", "Скорость", "пересдача", "5", "", "b.rsl"},
    };
    for (int row = 0; row < 2; ++row) {
        QStringList cells;
        for (int col = 0; col < model.columnCount(); ++col)
            cells.append(model.index(row, col).data().toString());
        EXPECT_EQ(cells, rows[row]) << row;
    }
    // The cell shows k2.rsl alone, so the tool-tip has to carry the full path.
    EXPECT_EQ(model.index(0, PupilModel::File).data(Qt::ToolTipRole).toString(),
              QStringLiteral("/р/7Б/Физика/k2.rsl"));
    EXPECT_EQ(model.index(1, PupilModel::Percent).data(Qt::ToolTipRole).toString(),
              QStringLiteral("В результате нет баллов"));
    EXPECT_EQ(model.headerData(PupilModel::Percent, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Процент"));

    // Showing an empty card must remove the earlier rows, not leave the last pupil's results
    // standing.
    model.show({});
    EXPECT_EQ(model.rowCount(), 0);
}
