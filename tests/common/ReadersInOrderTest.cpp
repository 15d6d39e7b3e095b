#include "common/ReadersInOrder.h"
#include "common/IoError.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Sets the count of readers for one test and puts the old one back.
class ReadersSet {
public:
    explicit ReadersSet(int count)
        : old_(Readers::count()) {
        Readers::setCount(count);
    }
    ~ReadersSet() { Readers::setCount(old_); }

private:
    int old_;
};

} // namespace

// Whatever order the reads end in, the items are taken in theirs, each
// once: item 0 is read last of the first five.
TEST(ReadersInOrder, TakesTheItemsInTheirOrderWhateverOrderTheyAreReadIn) {
    for (const int readers : {1, 2, 5, 16})
        for (const qsizetype count : {0, 1, 5, 300}) {
            SCOPED_TRACE(testing::Message() << readers << " readers, " << count << " items");
            const ReadersSet set(readers);
            std::latch othersRead(std::min<qsizetype>(4, std::max<qsizetype>(count - 1, 0)));
            std::vector<qsizetype> taken;
            const bool whole = readInOrder(
                count,
                [&](qsizetype i) {
                    if (readers >= 5 && i == 0)
                        othersRead.wait();
                    if (readers >= 5 && i >= 1 && i <= 4)
                        othersRead.count_down();
                    return i * i;
                },
                [] { return true; },
                [&](qsizetype i, qsizetype square) {
                    EXPECT_EQ(square, i * i);
                    taken.push_back(i);
                });
            EXPECT_TRUE(whole);
            std::vector<qsizetype> expected(static_cast<size_t>(count));
            for (qsizetype i = 0; i < count; ++i)
                expected[size_t(i)] = i;
            EXPECT_EQ(taken, expected);
        }
}

// As many reads run at once as there are readers; one reader reads each
// item on the calling thread just before it is taken.
TEST(ReadersInOrder, ReadsWithAsManyThreadsAsTheCountSays) {
    {
        const ReadersSet set(3);
        std::latch allThree(3); // would never open with fewer at once
        std::atomic<int> running = 0;
        std::atomic<int> most = 0;
        readInOrder(
            qsizetype(60),
            [&](qsizetype i) {
                const int now = ++running;
                for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);)
                    ;
                if (i < 3)
                    allThree.arrive_and_wait();
                --running;
                return i;
            },
            [] { return true; }, [](qsizetype, qsizetype) {});
        EXPECT_EQ(most.load(), 3);
    }
    const ReadersSet set(1);
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<QString> steps;
    readInOrder(
        qsizetype(2),
        [&](qsizetype i) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            steps.push_back(QStringLiteral("read %1").arg(i));
            return i;
        },
        [] { return true; },
        [&](qsizetype i, qsizetype) { steps.push_back(QStringLiteral("take %1").arg(i)); });
    EXPECT_EQ(steps, (std::vector<QString>{"read 0", "take 0", "read 1", "take 1"}));
}

// A stop is heard before each item: nothing more is taken, and every read
// begun has ended once the call returned.
TEST(ReadersInOrder, StopsBeforeTheItemGoOnRefuses) {
    for (const int readers : {1, 4}) {
        SCOPED_TRACE(readers);
        const ReadersSet set(readers);
        std::atomic<int> begun = 0;
        std::atomic<int> ended = 0;
        qsizetype taken = 0;
        const bool whole = readInOrder(
            qsizetype(1000),
            [&](qsizetype i) {
                ++begun;
                std::this_thread::yield();
                ++ended;
                return i;
            },
            [&] { return taken < 10; }, [&](qsizetype, qsizetype) { ++taken; });
        EXPECT_FALSE(whole);
        EXPECT_EQ(taken, 10);
        EXPECT_EQ(ended.load(), begun.load());
        // No more than the window ahead of the stop was read.
        EXPECT_LE(begun.load(), 10 + readers * 4 + readers);
    }
}

// What a read throws comes out when its item's turn comes, after the items
// before it were taken, as with one reader; so does what taking an item or
// asking to go on throws, the readers stopped and waited for.
TEST(ReadersInOrder, ThrowsWhatAReadOrATakeThrewAtItsTurn) {
    const auto failAt = [](qsizetype i, qsizetype at) {
        if (i == at)
            throw IoError(QStringLiteral("Не удалось прочитать файл %1").arg(at));
    };
    const struct {
        const char* where;
        bool inRead, inTake;
    } cases[] = {{"read", true, false}, {"take", false, true}};
    for (const auto& c : cases)
        for (const int readers : {1, 4}) {
            SCOPED_TRACE(testing::Message() << c.where << ", " << readers << " readers");
            const ReadersSet set(readers);
            std::vector<qsizetype> taken;
            try {
                readInOrder(
                    qsizetype(50),
                    [&](qsizetype i) {
                        if (c.inRead)
                            failAt(i, 7);
                        return i;
                    },
                    [] { return true; },
                    [&](qsizetype i, qsizetype) {
                        if (c.inTake)
                            failAt(i, 7);
                        taken.push_back(i);
                    });
                ADD_FAILURE() << "no exception";
            } catch (const IoError& error) {
                EXPECT_EQ(error.message(), QStringLiteral("Не удалось прочитать файл 7"));
            }
            EXPECT_EQ(taken, (std::vector<qsizetype>{0, 1, 2, 3, 4, 5, 6}));
        }
}

TEST(ReadersInOrder, CountIsKeptWithinItsBounds) {
    const ReadersSet set(Readers::kDefault);
    const struct {
        int asked, kept;
    } cases[] = {{0, 1}, {-3, 1}, {1, 1}, {16, 16}, {64, 64}, {1000, 64}};
    for (const auto& c : cases) {
        Readers::setCount(c.asked);
        EXPECT_EQ(Readers::count(), c.kept) << c.asked;
    }
}
