#pragma once

#include "common/AnsiCodePage.h"

#include <QString>

#include <optional>
#include <vector>

// Which of a pupil's results of a lesson count, when a pupil took it more
// than once: all of them, the first, the last, or the best.
enum class Attempts { All, First, Last, Best };

namespace AttemptChoice {

// "all", "first", "last", "best" as the companion takes them; none for
// any other text.
std::optional<Attempts> parse(const QString& name);
QString name(Attempts attempts);
// As the window offers it: "Все попытки", "Первая", "Последняя", "Лучшая".
QString label(Attempts attempts);
// Which results a figure is over, to stand beside it: "по последней
// попытке каждого ученика: 24 результата", "по всем попыткам: 1 результат".
QString basis(Attempts attempts, int results);

// A result of the lesson: whose it is (class number, letter and name,
// exactly) and its percent of the points, none when it has no points.
struct Candidate {
    AnsiString MyClass;
    AnsiString MyClassLitera;
    AnsiString FIO;
    std::optional<double> percent;
};

// The results that count, as indexes into candidates, which come ordered by
// date and time, ties by path; the indexes keep that order. First and last
// are a pupil's first and last; best is the highest percent, ties the
// earliest, and a result without a percent never beats one with it.
std::vector<int> counted(const std::vector<Candidate>& candidates, Attempts attempts);

} // namespace AttemptChoice
