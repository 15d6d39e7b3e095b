/*
 * Sums results into a Tally and divides only when figures() is called. Since a Tally holds sums
 * and counts, never finished means, += can join classes of unequal size correctly. A figure with
 * nothing to divide by stays empty.
 */
#include "catalogue/SchoolFigures.h"

#include "common/Rounding.h"

void SchoolFigures::Tally::add(const Result& result) {
    ++results_;
    markSum_ += result.mark;
    // Any other mark still counts in the results and the mean mark, but not in the three
    // percentages below.
    if (result.mark >= 1 && result.mark <= 5)
        ++marked_[size_t(result.mark)];
    if (result.percent) {
        percentSum_ += *result.percent;
        ++percents_;
    }
}

SchoolFigures::Tally& SchoolFigures::Tally::operator+=(const Tally& other) {
    results_ += other.results_;
    for (size_t mark = 0; mark < marked_.size(); ++mark)
        marked_[mark] += other.marked_[mark];
    markSum_ += other.markSum_;
    percentSum_ += other.percentSum_;
    percents_ += other.percents_;
    return *this;
}

SchoolFigures SchoolFigures::Tally::figures() const {
    SchoolFigures figures;
    figures.results = results_;
    if (results_ > 0)
        figures.meanMark = roundedRatio(markSum_, results_, 2);
    if (percents_ > 0)
        figures.meanPercent = rounded(percentSum_ / percents_, 1);
    const auto& m = marked_;
    const qint64 n = m[1] + m[2] + m[3] + m[4] + m[5];
    if (n == 0)
        return figures;
    // In whole numbers, so that a half rounds away from zero exactly.
    figures.success = roundedRatio(100 * (m[3] + m[4] + m[5]), n, 1);
    figures.quality = roundedRatio(100 * (m[4] + m[5]), n, 1);
    // Marks 5, 4, 3 and 2 give (100 + 64 + 36 + 16) / 4 = 54, with success 75 and quality 50.
    figures.sou = roundedRatio(100 * m[5] + 64 * m[4] + 36 * m[3] + 16 * m[2] + 7 * m[1], n, 1);
    return figures;
}

SchoolFigures SchoolFigures::of(const std::vector<Result>& results) {
    Tally tally;
    for (const Result& result : results)
        tally.add(result);
    return tally.figures();
}
