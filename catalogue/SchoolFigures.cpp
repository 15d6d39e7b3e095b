#include "catalogue/SchoolFigures.h"

#include "common/Rounding.h"

#include <array>
#include <cmath>

SchoolFigures SchoolFigures::of(const std::vector<Result>& results) {
    SchoolFigures figures;
    figures.results = int(results.size());
    std::array<qint64, 6> marked{}; // how many results have each mark 1…5
    qint64 markSum = 0;
    double percentSum = 0;
    int percents = 0;
    for (const Result& r : results) {
        markSum += r.mark;
        if (r.mark >= 1 && r.mark <= 5)
            ++marked[size_t(r.mark)];
        if (r.percent) {
            percentSum += *r.percent;
            ++percents;
        }
    }
    if (!results.empty())
        figures.meanMark = roundedRatio(markSum, qint64(results.size()), 2);
    if (percents > 0)
        figures.meanPercent = std::round(percentSum / percents * 10) / 10;
    const qint64 n = marked[1] + marked[2] + marked[3] + marked[4] + marked[5];
    if (n == 0)
        return figures;
    // In whole numbers, so that a half rounds away from zero exactly.
    figures.success = roundedRatio(100 * (marked[3] + marked[4] + marked[5]), n, 1);
    figures.quality = roundedRatio(100 * (marked[4] + marked[5]), n, 1);
    figures.sou = roundedRatio(
        100 * marked[5] + 64 * marked[4] + 36 * marked[3] + 16 * marked[2] + 7 * marked[1], n, 1);
    return figures;
}
