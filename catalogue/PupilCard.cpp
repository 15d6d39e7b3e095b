/*
 * Builds a pupil's card from results read whole. Files are picked from the catalogue and put
 * oldest first, read, and reduced to marks and percents, from which come the card's means and
 * trend and then those of each subject. Results must arrive oldest first, because retakes, last
 * attempts and trends all go by position. Figures are computed from unrounded percents, while the
 * listed results show rounded ones.
 */
#include "catalogue/PupilCard.h"

#include "catalogue/LessonKey.h"
#include "catalogue/ResultPoints.h"
#include "catalogue/SchoolFigures.h"
#include "common/DateTimeValue.h"
#include "common/Rounding.h"

#include <QSet>

#include <algorithm>
#include <map>
#include <tuple>

namespace {

// To one decimal from the whole points, so that a half is told exactly.
std::optional<double> roundedPercent(const ResultPoints& points) {
    if (points.weights == 0)
        return std::nullopt;
    // Flipping both signs keeps the quotient and makes the divisor positive; as qint64 it also
    // widens the product. 5 points of 8 give 500 / 8 = 62.5.
    const qint64 sign = points.weights < 0 ? -1 : 1;
    return roundedRatio(sign * 100 * points.score, sign * points.weights, 1);
}

LessonKey lessonOf(const PupilCard::Counted& r) {
    return LessonKey::of(ansiToWide(r.MySubject), ansiToWide(r.MyTheme), ansiToWide(r.MySubTheme));
}

// The percents of the last attempt of each lesson, in the order of those
// attempts; a last attempt without points leaves its lesson out.
std::vector<double> lastAttemptPercents(const std::vector<const PupilCard::Counted*>& results) {
    QSet<LessonKey> seen;
    std::vector<double> percents;
    // Going backwards, the first result met of a lesson is its last attempt. Percents A 40, B 70,
    // A 90 are collected as 90, 70 and reversed to 70, 90.
    for (auto r = results.rbegin(); r != results.rend(); ++r) {
        const LessonKey lesson = lessonOf(**r);
        if (seen.contains(lesson))
            continue;
        // Marked as seen before the percent is checked, so that an earlier attempt can't stand in
        // for a last one without points.
        seen.insert(lesson);
        if ((*r)->percent)
            percents.push_back(*(*r)->percent);
    }
    std::reverse(percents.begin(), percents.end());
    return percents;
}

} // namespace

QStringList PupilCard::pupilFiles(const TWorkFilesList& catalogue, const std::vector<int>& records,
                                  const Pupil& pupil) {
    const auto& all = catalogue.aTWorkFilesRec();
    std::vector<const TWorkFilesRec*> chosen;
    // The indexes must be valid for this catalogue, as they are not checked. The pointers kept
    // lead into its records, which must stay unchanged until the names are copied out.
    for (const int index : records)
        if (pupil.owns(all[size_t(index)]))
            chosen.push_back(&all[size_t(index)]);
    std::stable_sort(chosen.begin(), chosen.end(), [](const auto* a, const auto* b) {
        return TWorkFilesRec::takenBefore(*a, *b);
    });
    QStringList files;
    files.reserve(qsizetype(chosen.size()));
    for (const TWorkFilesRec* r : chosen)
        files.append(r->FN);
    return files;
}

PupilCard PupilCard::of(const QStringList& files, const WholeResults::Progress& progress) {
    const WholeResults whole = readWholeResults(files, progress);
    // ofResults knows only what was read, so the files left out and the stop are added afterwards.
    PupilCard card = ofResults(whole.read);
    card.unreadable = whole.unreadable;
    card.stopped = whole.stopped;
    return card;
}

PupilCard PupilCard::ofResults(const std::vector<WholeResult>& results) {
    PupilCard card;
    SchoolFigures::Tally tally;
    std::vector<double> percents;
    std::vector<Counted> counted;
    QSet<LessonKey> taken;
    for (const auto& [file, read] : results) {
        const ResultPoints points = ResultPoints::of(read.ResultTable);
        // The figures from the points unrounded, as the lesson's statistics
        // take them.
        tally.add({read.ResScore(), points.percent()});
        if (points.percent())
            percents.push_back(*points.percent());
        counted.push_back({read.MySubject(), read.MyTheme(), read.MySubTheme(), read.ResScore(),
                           points.percent()});
        // Looked up before it is inserted below; the other way round, every result would count as
        // a retake.
        const LessonKey lesson = lessonOf(counted.back());
        card.results.push_back({DateTimeValue::parse(ansiToWide(read.MyTestDateTime())),
                                read.MySubject(), read.MyTheme(), read.MySubTheme(),
                                read.ResScore(), roundedPercent(points), file,
                                taken.contains(lesson)});
        taken.insert(lesson);
    }
    const SchoolFigures figures = tally.figures();
    card.meanMark = figures.meanMark;
    card.meanPercent = figures.meanPercent;
    // Takes every attempt with a percent, retakes too, unlike a subject's trend, which takes last
    // attempts only.
    card.trend = trendOf(percents);
    card.subjects = subjectsOf(counted);
    return card;
}

std::vector<PupilCard::Subject> PupilCard::subjectsOf(const std::vector<Counted>& results) {
    // Places are added in ascending order, so each subject keeps the order of the results, and no
    // subject is without one, which own.front() below relies on.
    std::map<QString, std::vector<int>> bySubject; // QString orders by code units
    for (size_t i = 0; i < results.size(); ++i)
        bySubject[lessonOf(results[i]).subject].push_back(int(i));
    std::vector<Subject> subjects;
    for (const auto& [folded, places] : bySubject) {
        SchoolFigures::Tally tally;
        std::vector<const Counted*> own;
        for (const int place : places) {
            own.push_back(&results[size_t(place)]);
            tally.add({own.back()->ResScore, own.back()->percent});
        }
        const SchoolFigures figures = tally.figures();
        subjects.push_back({own.front()->MySubject, figures.results, figures.meanMark,
                            figures.meanPercent, trendOf(lastAttemptPercents(own)), places});
    }
    return subjects;
}

// With the places x = 1…n about their mean x̄ = (n + 1)/2, the slope is
// Σ(x − x̄)·y / Σ(x − x̄)², and Σ(x − x̄)² = n(n² − 1)/12.
std::optional<double> PupilCard::trendOf(const std::vector<double>& percents) {
    const auto n = double(percents.size());
    // Besides being too few, a single percent would make the divisor below zero.
    if (percents.size() < 3)
        return std::nullopt;
    const double middle = (n + 1) / 2;
    double moment = 0;
    for (size_t i = 0; i < percents.size(); ++i)
        moment += (double(i + 1) - middle) * percents[i];
    // Percents 50, 60, 80 have the middle 2 and the moment −50 + 0 + 80 = 30; divided by 3 · 8 /
    // 12 = 2, the slope is 15 points per result.
    const double slope = rounded(moment / (n * (n * n - 1) / 12), 2);
    // A fall too small to show is no change, not "−0".
    return slope == 0 ? 0.0 : slope;
}
