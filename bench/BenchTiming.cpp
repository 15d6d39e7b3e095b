/*
 * Times jobs by their fastest run: timeOnce gives the milliseconds of one call, and both public
 * functions keep the minimum over the runs, which drops the runs slowed by other load.
 */
#include "bench/BenchTiming.h"

#include <QElapsedTimer>

#include <algorithm>
#include <limits>

namespace {

double timeOnce(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

double bestOfRuns(int runs, const std::function<void()>& work) {
    // With zero runs this largest double is what comes back.
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < runs; ++i)
        best = std::min(best, timeOnce(work));
    return best;
}

PairTiming bestOfAlternated(int runs, const std::function<void()>& subject,
                            const std::function<void()>& baseline) {
    PairTiming best{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    for (int i = 0; i < runs; ++i) {
        best.baseline = std::min(best.baseline, timeOnce(baseline));
        best.subject = std::min(best.subject, timeOnce(subject));
    }
    return best;
}
