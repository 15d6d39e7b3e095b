#include "catalogue/LessonStats.h"
#include "catalogue/TWorkFilesListKind.h"
#include "tests/support/LessonFixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numeric>

namespace {

std::vector<int> all(const TWorkFilesList& list) {
    std::vector<int> indexes(size_t(list.Count()));
    std::iota(indexes.begin(), indexes.end(), 0);
    return indexes;
}

struct Expected {
    qint32 id;
    const char16_t* text;
    int attempts;
    double facility;
    std::optional<double> discrimination;
    const char16_t* commonWrong; // nullptr: none
    int commonWrongCount;
};

class LessonStatsOfFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        catalogue.SearchRSLByPath(dir.path());
        lesson.removeLateResult();
        first = catalogue.GetNumByFN(lesson.firstResult);
        ASSERT_GE(first, 0);
    }

    QTemporaryDir dir;
    LessonFixture lesson{dir.path()};
    TWorkFilesListKind catalogue;
    int first = -1;
};

} // namespace

TEST_F(LessonStatsOfFixture, LessonFilesAreTheLessonsOldestFirstTiesByPath) {
    const QStringList files = LessonStats::lessonFiles(catalogue, all(catalogue), first);
    QStringList names;
    for (const QString& f : files)
        names.append(f.section(u'/', -1));
    EXPECT_EQ(names, (QStringList{"a.rsl", "b.rsl", "c.rsl", "d.rsl", "e.rsl"}));
    // Only the records given count: the filters' choice.
    EXPECT_EQ(LessonStats::lessonFiles(catalogue, {first}, first), QStringList{lesson.firstResult});
}

TEST_F(LessonStatsOfFixture, FiguresAsWorkedOutByHand) {
    const LessonStats stats =
        LessonStats::of(LessonStats::lessonFiles(catalogue, all(catalogue), first));
    EXPECT_EQ(stats.attempts, 4);
    EXPECT_EQ(stats.unreadable, QStringList{lesson.lateResult});
    EXPECT_EQ(stats.marks, (std::map<int, int>{{2, 1}, {3, 1}, {4, 2}}));
    EXPECT_EQ(stats.meanMark, 3.25);
    EXPECT_EQ(stats.meanPercent, 41.7);
    EXPECT_FALSE(stats.stopped);

    const Expected expected[] = {
        {1, u"Первый закон Ньютона?", 4, 100.0, 52.2, nullptr, 0},
        {2, u"Вопрос 2", 4, 25.0, -52.2, u"y", 2},
        {3, u"Вопрос 3", 3, 33.3, -50.0, u"Б", 1},
        {9, u"Вопрос 9", 1, 0.0, std::nullopt, u"нет", 1},
    };
    ASSERT_EQ(stats.questions.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const LessonStats::Question& q = stats.questions[i];
        const Expected& e = expected[i];
        SCOPED_TRACE(e.id);
        EXPECT_EQ(q.TestID, e.id);
        EXPECT_EQ(ansiToWide(q.MyTestText), QStringView(e.text));
        EXPECT_EQ(q.attempts, e.attempts);
        EXPECT_EQ(q.facility, e.facility);
        EXPECT_EQ(q.discrimination, e.discrimination);
        EXPECT_EQ(q.commonWrongAnswer.has_value(), e.commonWrong != nullptr);
        if (e.commonWrong) {
            EXPECT_EQ(ansiToWide(*q.commonWrongAnswer), QStringView(e.commonWrong));
        }
        EXPECT_EQ(q.commonWrongCount, e.commonWrongCount);
    }
    std::vector<qint32> hardest;
    for (const LessonStats::Question& q : stats.hardestFirst())
        hardest.push_back(q.TestID);
    EXPECT_EQ(hardest, (std::vector<qint32>{9, 2, 3, 1}));
}

TEST_F(LessonStatsOfFixture, AStoppedReadingSaysSo) {
    const LessonStats stats =
        LessonStats::of(LessonStats::lessonFiles(catalogue, all(catalogue), first),
                        [](int done, int) { return done < 2; });
    EXPECT_TRUE(stats.stopped);
    EXPECT_EQ(stats.attempts, 2);
}

TEST(LessonStats, NothingReadableGivesNoMeans) {
    const LessonStats stats = LessonStats::of({QStringLiteral("/nonexistent/a.rsl")});
    EXPECT_EQ(stats.attempts, 0);
    EXPECT_EQ(stats.unreadable.size(), 1);
    EXPECT_FALSE(stats.meanMark);
    EXPECT_FALSE(stats.meanPercent);
    EXPECT_TRUE(stats.questions.empty());
}
