#include "service/BackgroundReading.h"
#include "catalogue/LessonStats.h"

#include "tests/support/LessonFixture.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

namespace {

class StatsReading : public ::testing::Test {
protected:
    void SetUp() override {
        lesson.emplace(dir.path());
        for (const QString& name : QDir(lesson->folder).entryList({QStringLiteral("*.rsl")}))
            files.append(lesson->folder + u'/' + name);
        ASSERT_GT(files.size(), 3);
    }

    // A lesson's statistics, read as a page of figures reads them.
    void read(QStringList read, Attempts counting = Attempts::All) {
        reader.read<LessonStats>(
            [read = std::move(read), counting](const BackgroundReading::Progress& progress) {
                return LessonStats::of(read, counting, progress);
            },
            [this](const LessonStats& stats) { finished.push_back(stats); });
    }

    // Waits for the reading asked last to tell its end.
    bool ended() {
        return QTest::qWaitFor([&] { return finished.size() + size_t(stopped.count()) > 0; },
                               20000);
    }

    QTemporaryDir dir;
    std::optional<LessonFixture> lesson;
    QStringList files;
    BackgroundReading reader;
    std::vector<LessonStats> finished;
    QSignalSpy stopped{&reader, &BackgroundReading::stopped};
};

} // namespace

TEST_F(StatsReading, AStopReachesTheReadingThatWaits) {
    read(files);
    read(files.mid(0, 1)); // waits for the first to end
    reader.stop();
    ASSERT_TRUE(ended());
    EXPECT_EQ(stopped.count(), 1);
    EXPECT_TRUE(finished.empty());
}

TEST_F(StatsReading, TheReadingAskedLastIsTheOneTold) {
    read(files);
    reader.stop();
    read(files.mid(0, 1));
    ASSERT_TRUE(ended());
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(stopped.count(), 0);
    EXPECT_EQ(finished.front().attempts, 1);
}

// A choice of attempts changed while a reading runs: the figures told are
// those of the new choice, once.
TEST_F(StatsReading, AChoiceMadeWhileReadingIsTheOneCounted) {
    read(files, Attempts::All);
    read(files, Attempts::Last); // waits for the first to end
    ASSERT_TRUE(ended());
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished.front().counting, Attempts::Last);
}

// Whatever a reading throws ends it as failed, with its message, on the
// window's thread; nothing reaches the event loop.
TEST(BackgroundReadingFailure, AThrowingReadingEndsAsFailedWithItsMessage) {
    const struct {
        const char* name;
        std::function<void()> fail;
        QString message;
    } cases[] = {
        {"an error", [] { throw std::runtime_error("Файл r.rsl не прочитан"); },
         QStringLiteral("Файл r.rsl не прочитан")},
        {"no memory", [] { throw std::bad_alloc(); }, QStringLiteral("не хватило памяти")},
        {"anything", [] { throw 7; }, QStringLiteral("непредвиденная ошибка")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BackgroundReading reading;
        QSignalSpy failed(&reading, &BackgroundReading::failed);
        QSignalSpy stopped(&reading, &BackgroundReading::stopped);
        reading.read([fail = c.fail](const BackgroundReading::Progress&) -> std::function<void()> {
            fail();
            return {};
        });
        ASSERT_TRUE(failed.wait(10000));
        EXPECT_EQ(failed.first().first().toString(), c.message);
        EXPECT_TRUE(stopped.isEmpty());
    }
}
