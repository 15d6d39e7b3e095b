#include "viewer/ui/StatsModel.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

LessonStats::Question question(qint32 id, double facility, std::optional<double> discrimination) {
    LessonStats::Question q;
    q.TestID = id;
    q.MyTestText = wideToAnsi(QStringLiteral("Вопрос %1").arg(id));
    q.attempts = 4;
    q.facility = facility;
    q.discrimination = discrimination;
    return q;
}

QStringList numbers(const StatsModel& model) {
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.append(model.index(row, StatsModel::Number).data().toString());
    return ids;
}

} // namespace

TEST(StatsModel, SortsByAnyColumnWithTheUntoldDiscriminationLast) {
    StatsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.show({question(1, 100, 52.2), question(2, 25, -52.2), question(9, 0, std::nullopt)});
    ASSERT_EQ(model.columnCount(), int(StatsModel::ColumnCount));
    EXPECT_EQ(model.index(1, StatsModel::Facility).data().toString(), QStringLiteral("25.0"));
    EXPECT_EQ(model.index(2, StatsModel::Discrimination).data().toString(), QString());

    const struct {
        StatsModel::Column column;
        Qt::SortOrder order;
        QStringList numbers;
    } sorts[] = {
        {StatsModel::Facility, Qt::AscendingOrder, {"9", "2", "1"}},
        {StatsModel::Discrimination, Qt::AscendingOrder, {"2", "1", "9"}},
        {StatsModel::Discrimination, Qt::DescendingOrder, {"1", "2", "9"}},
        {StatsModel::Number, Qt::DescendingOrder, {"9", "2", "1"}},
    };
    for (const auto& sort : sorts) {
        model.sort(sort.column, sort.order);
        EXPECT_EQ(numbers(model), sort.numbers) << sort.column << ' ' << sort.order;
    }
    model.show({});
    EXPECT_EQ(model.rowCount(), 0);
}
