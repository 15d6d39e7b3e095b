#include "catalogue/PupilCard.h"

#include "catalogue/ResultPoints.h"
#include "catalogue/SchoolFigures.h"
#include "common/DateTimeValue.h"
#include "common/Rounding.h"

#include <algorithm>
#include <tuple>

namespace {

// To one decimal from the whole points, so that a half is told exactly.
std::optional<double> roundedPercent(const ResultPoints& points) {
    if (points.weights == 0)
        return std::nullopt;
    const qint64 sign = points.weights < 0 ? -1 : 1;
    return roundedRatio(sign * 100 * points.score, sign * points.weights, 1);
}

} // namespace

QStringList PupilCard::pupilFiles(const TWorkFilesList& catalogue, const std::vector<int>& records,
                                  const Pupil& pupil) {
    const auto& all = catalogue.aTWorkFilesRec();
    std::vector<const TWorkFilesRec*> chosen;
    for (const int index : records)
        if (pupil.owns(all[size_t(index)]))
            chosen.push_back(&all[size_t(index)]);
    std::stable_sort(chosen.begin(), chosen.end(), [](const auto* a, const auto* b) {
        return std::tie(a->MyDateTime, a->FN) < std::tie(b->MyDateTime, b->FN);
    });
    QStringList files;
    files.reserve(qsizetype(chosen.size()));
    for (const TWorkFilesRec* r : chosen)
        files.append(r->FN);
    return files;
}

PupilCard PupilCard::of(const QStringList& files, const WholeResults::Progress& progress) {
    const WholeResults whole = readWholeResults(files, progress);
    PupilCard card = ofResults(whole.read);
    card.unreadable = whole.unreadable;
    card.stopped = whole.stopped;
    return card;
}

PupilCard PupilCard::ofResults(const std::vector<WholeResult>& results) {
    PupilCard card;
    SchoolFigures::Tally tally;
    std::vector<double> percents;
    for (const auto& [file, read] : results) {
        const ResultPoints points = ResultPoints::of(read.ResultTable);
        // The figures from the points unrounded, as the lesson's statistics
        // take them.
        tally.add({read.ResScore(), points.percent()});
        if (points.percent())
            percents.push_back(*points.percent());
        card.results.push_back({DateTimeValue::parse(ansiToWide(read.MyTestDateTime())),
                                read.MySubject(), read.MyTheme(), read.MySubTheme(),
                                read.ResScore(), roundedPercent(points), file});
    }
    const SchoolFigures figures = tally.figures();
    card.meanMark = figures.meanMark;
    card.meanPercent = figures.meanPercent;
    card.trend = trendOf(percents);
    return card;
}

// With the places x = 1…n about their mean x̄ = (n + 1)/2, the slope is
// Σ(x − x̄)·y / Σ(x − x̄)², and Σ(x − x̄)² = n(n² − 1)/12.
std::optional<double> PupilCard::trendOf(const std::vector<double>& percents) {
    const auto n = double(percents.size());
    if (percents.size() < 3)
        return std::nullopt;
    const double middle = (n + 1) / 2;
    double moment = 0;
    for (size_t i = 0; i < percents.size(); ++i)
        moment += (double(i + 1) - middle) * percents[i];
    const double slope = rounded(moment / (n * (n * n - 1) / 12), 2);
    // A fall too small to show is no change, not "−0".
    return slope == 0 ? 0.0 : slope;
}
