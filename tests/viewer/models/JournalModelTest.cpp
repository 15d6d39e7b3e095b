#include "viewer/ui/JournalModel.h"
#include "tests/viewer/models/ModelCatalogue.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

TEST(JournalModel, FollowsTheListOnlyWhileOnShow) {
    ShownCatalogue shown;
    shown.replace(modelCatalogue(), false);
    JournalModel model(shown);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 0); // built when first shown

    model.setFollowing(true);
    // Two students and the lessons' means; two lessons, the mean and the count.
    ASSERT_EQ(model.rowCount(), 3);
    ASSERT_EQ(model.columnCount(), 4);
    EXPECT_EQ(model.index(1, 0).data().toString(), QStringLiteral("3 5")); // Иванов, retaken
    EXPECT_EQ(model.latestFile(model.index(1, 0)), QStringLiteral("b"));
    EXPECT_EQ(model.index(2, 0).data().toString(), QStringLiteral("4.00"));

    ShownCatalogue::Filter physics;
    physics.MySubject = wideToAnsi(u"Физика");
    shown.setFilter(physics);
    EXPECT_EQ(model.columnCount(), 3);

    // Off show, a change lets the journal go; asked for, it is built anew.
    model.setFollowing(false);
    shown.remove(QStringLiteral("b"));
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.journal().students().size(), 2u);
    EXPECT_EQ(model.index(1, 0).data().toString(), QStringLiteral("3"));
}
