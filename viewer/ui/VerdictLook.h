#pragma once

#include "catalogue/LessonStats.h"

#include <QColor>
#include <QString>

#include <array>

// How the statistics page shows a question's verdict: a tint of the row and
// a line of the legend that says what the tint means and what to do.
namespace VerdictLook {

using Verdict = LessonStats::Verdict;

// In the legend's order: the good first, then what wants a change.
inline constexpr std::array<Verdict, 6> kLegendOrder = {
    Verdict::Good,    Verdict::WeakSpread, Verdict::TooEasy,
    Verdict::TooHard, Verdict::CheckKey,   Verdict::FewData,
};

// The verdict's hue mixed into the background it is painted on, light or
// dark, so that the text keeps reading on it.
QColor tint(Verdict verdict, const QColor& background);
// What it means for the teacher, in a line.
QString meaning(Verdict verdict);
// Under the legend: what a verdict rests on, and where its reasons are.
QString note();

} // namespace VerdictLook
