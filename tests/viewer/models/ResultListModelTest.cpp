/*
 * Takes one list model over a catalogue through five changes and checks the cells the view would
 * get. Data flows one way: the catalogue is changed and the model, built on it, shows the result.
 * The sort alone is asked of the model and read back from the catalogue. The steps build on each
 * other, so their order matters to the row counts and to the reset count at the end.
 */
#include "viewer/ui/ResultListModel.h"
#include "tests/viewer/models/ModelCatalogue.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

QStringList column(const QAbstractItemModel& model, int column) {
    QStringList cells;
    for (int row = 0; row < model.rowCount(); ++row)
        cells.append(model.index(row, column).data().toString());
    return cells;
}

} // namespace

TEST(ResultListModel, ShowsTheShownCatalogueThroughEveryChange) {
    ShownCatalogue shown;
    ResultListModel model(shown);
    // In fatal mode the tester ends the run as soon as the model breaks a rule of Qt's item
    // models.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    int resets = 0;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });

    shown.replace(modelCatalogue(), false);
    ASSERT_EQ(model.columnCount(), int(ResultListModel::ColumnCount));
    EXPECT_EQ(model.headerData(ResultListModel::Class, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Класс"));
    EXPECT_EQ(column(model, ResultListModel::Student),
              (QStringList{"Агеева Анна", "Агеева Анна", "Иванов Кирилл", "Иванов Кирилл"}));
    EXPECT_EQ(column(model, ResultListModel::Class), (QStringList{"9Б", "9Б", "9А", "9А"}));
    EXPECT_EQ(model.index(0, ResultListModel::Date).data().toString(),
              QStringLiteral("01.12.2026 12:00"));

    // The model's sort is the shown catalogue's.
    model.sort(ResultListModel::Date, Qt::DescendingOrder);
    EXPECT_EQ(column(model, ResultListModel::Mark), (QStringList{"5", "2", "4", "3"}));
    EXPECT_EQ(shown.sort().key, ResultListModel::sortKeyOf(ResultListModel::Date));
    EXPECT_EQ(ResultListModel::columnOf(shown.sort().key), ResultListModel::Date);

    ShownCatalogue::Filter physics;
    physics.MySubject = wideToAnsi(u"Физика");
    shown.setFilter(physics);
    EXPECT_EQ(column(model, ResultListModel::Lesson), QStringList(3, "Законы Ньютона"));
    shown.remove(QStringLiteral("a"));
    shown.setFilter({});
    // One of the four rows was removed while the filter was on, so clearing it brings back three.
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(resets, 5); // one a change, however many rows it moves
}
