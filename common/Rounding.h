#pragma once

#include <QtGlobal>

// numerator / denominator to so many decimals, halves away from zero. Worked
// in integers: a double quotient is often a hair under its half (179 / 40 is
// 4.47499…) and would round down. The denominator is positive.
double roundedRatio(qint64 numerator, qint64 denominator, int decimals);

// A figure that is no ratio of whole numbers, to so many decimals, halves
// away from zero.
double rounded(double value, int decimals);
