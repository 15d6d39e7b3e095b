/*
 * Rounds by scaling with a power of ten, ratios in integers and other figures in floating point.
 */
#include "common/Rounding.h"

#include <cmath>
#include <cstdlib>

double roundedRatio(qint64 numerator, qint64 denominator, int decimals) {
    qint64 scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const qint64 scaled = std::llabs(numerator) * scale;
    // Doubling both sides adds the half exactly: 179 / 40 to two decimals is (35800 + 40) / 80 =
    // 448, so 4.48.
    const qint64 units = (2 * scaled + denominator) / (2 * denominator);
    return double(numerator < 0 ? -units : units) / double(scale);
}

double rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}
