#pragma once

#include <functional>

// Best wall time in milliseconds over the runs, measured with a monotonic
// clock. Benchmarks compare two such figures from the same run, never a
// figure against a fixed number.
double bestOfRuns(int runs, const std::function<void()>& work);

// Runs two jobs alternately, so that both meet the same machine state, and
// gives the best time of each.
struct PairTiming {
    double subject;
    double baseline;
};
PairTiming bestOfAlternated(int runs, const std::function<void()>& subject,
                            const std::function<void()>& baseline);
