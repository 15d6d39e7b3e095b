#pragma once

#include <functional>

// Best wall time in milliseconds over the runs, measured with a monotonic
// clock. Benchmarks compare two such figures from the same run, never a
// figure against a fixed number.
double bestOfRuns(int runs, const std::function<void()>& work);
