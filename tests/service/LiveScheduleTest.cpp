/*
 * Checks when LiveSchedule wants the next quiet reading, given what has happened so far. Each case
 * is a list of timed steps that dueAfter plays into a new schedule, asking for the due time only
 * at the end. No timer runs: the times are plain numbers handed in, so a due time may even lie
 * before the last step.
 */
#include "service/LiveSchedule.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Ended = LiveSchedule::Ended;
using Reading = LiveSchedule::Reading;

// The first word of a reading's end tells which kind of reading ended, the rest how it ended.
// Start serves both kinds, as readingStarted is not told the kind.
enum class Event {
    Watch,
    Unwatch,
    Change,
    Start,
    WholeRead,
    WholeSettling,
    WholeStopped,
    LiveRead,
    LiveDropped
};

// Start passes no time on, so its steps leave at as 0.
struct Step {
    Event event;
    qint64 at = 0;
};

// Watching is on from 0, as the viewer starts; times in milliseconds.
std::optional<qint64> dueAfter(const std::vector<Step>& steps) {
    // A settle time of 2500 and a poll time of 30000: a reading that ends at 1000 is followed by a
    // poll at 31000, a change at 6000 by a reading at 8500.
    LiveSchedule schedule({2500, 30000});
    schedule.setWatching(true, 0);
    for (const Step& step : steps) {
        switch (step.event) {
        case Event::Watch:
            schedule.setWatching(true, step.at);
            break;
        case Event::Unwatch:
            schedule.setWatching(false, step.at);
            break;
        case Event::Change:
            schedule.folderChanged(step.at);
            break;
        case Event::Start:
            schedule.readingStarted();
            break;
        case Event::WholeRead:
            schedule.readingEnded(Reading::Whole, Ended::Read, step.at);
            break;
        case Event::WholeSettling:
            schedule.readingEnded(Reading::Whole, Ended::FilesSettling, step.at);
            break;
        case Event::WholeStopped:
            schedule.readingEnded(Reading::Whole, Ended::StoppedByTeacher, step.at);
            break;
        case Event::LiveRead:
            schedule.readingEnded(Reading::Live, Ended::Read, step.at);
            break;
        case Event::LiveDropped:
            schedule.readingEnded(Reading::Live, Ended::Dropped, step.at);
            break;
        }
    }
    // Empty when no reading is planned, as before the first whole reading, while one runs, or
    // after the teacher stopped one.
    return schedule.due();
}

} // namespace

TEST(LiveSchedule, ReadsASettleTimeAfterAChangeAndAPollTimeAfterEveryReading) {
    using enum Event;
    const Step read{Start}, firstEnd{WholeRead, 1000};
    // Changes push the due time back only so far: reports from 5000 to 9500 give 5000 + 2 * 2500 =
    // 10000, not 12000. A change at 31100 during a reading that ends at 40000 gives 33600, already
    // past, so the next reading is due at once. Files still settling are due even with watching
    // off, and a dropped reading keeps their old time, 3500, instead of counting anew from its
    // end.
    const struct {
        const char* name;
        std::vector<Step> steps;
        std::optional<qint64> due;
    } cases[] = {
        {"nothing before the folder is read", {{Change, 500}}, std::nullopt},
        {"the first poll", {read, firstEnd}, 31000},
        {"a quiet poll schedules the next one", {read, firstEnd, read, {LiveRead, 31400}}, 61400},
        {"and so on, however quiet",
         {read, firstEnd, read, {LiveRead, 31400}, read, {LiveRead, 61900}},
         91900},
        {"a change, a settle time after the last report",
         {read, firstEnd, {Change, 5000}, {Change, 6000}},
         8500},
        {"a folder written without a pause: two settle times after the first report",
         {read, firstEnd, {Change, 5000}, {Change, 6500}, {Change, 8000}, {Change, 9500}},
         10000},
        {"none while a reading runs", {read, firstEnd, {Change, 5000}, read}, std::nullopt},
        {"a change during a reading: once it ends",
         {read, firstEnd, read, {Change, 31100}, {LiveRead, 40000}},
         33600},
        {"files still being written: again once settled", {read, {WholeSettling, 1000}}, 3500},
        {"and so while not watched", {read, {Unwatch, 500}, {WholeSettling, 1000}}, 3500},
        {"once they have settled, no more",
         {read, {Unwatch, 500}, {WholeSettling, 1000}, read, {LiveRead, 3600}},
         std::nullopt},
        {"a reading for them dropped leaves them due",
         {read, {Unwatch, 500}, {WholeSettling, 1000}, read, {LiveDropped, 3600}},
         3500},
        {"watching off", {read, firstEnd, {Unwatch, 2000}, {Change, 3000}}, std::nullopt},
        {"back on: what changed meanwhile",
         {read, firstEnd, {Unwatch, 2000}, {Watch, 10000}},
         12500},
        {"a reading the teacher stopped",
         {read, {WholeStopped, 1000}, {Change, 2000}},
         std::nullopt},
        {"a quiet reading dropped after it",
         {read, read, {WholeStopped, 1000}, {LiveRead, 1200}},
         std::nullopt},
        {"the next whole reading goes on",
         {read, {WholeStopped, 1000}, read, {WholeRead, 5000}},
         35000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dueAfter(c.steps), c.due) << c.name;
}
