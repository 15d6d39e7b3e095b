#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

// The figures a Russian school reports of a test over a set of results:
// "успеваемость", "качество знаний" and "СОУ" (степень обученности) over
// the results marked 1 to 5, beside the count, the mean mark and the mean
// percent of the points over them all.
struct SchoolFigures {
    // What the figures need of one result counted.
    struct Result {
        qint32 mark = 0;
        std::optional<double> percent; // of the points; none without points
    };

    int results = 0;
    std::optional<double> meanMark;    // two decimals
    std::optional<double> meanPercent; // one decimal, over the results with a percent
    std::optional<double> success;     // percent marked 3 to 5, one decimal
    std::optional<double> quality;     // percent marked 4 or 5, one decimal
    std::optional<double> sou;         // weighted 100/64/36/16/7 for 5…1, one decimal

    static SchoolFigures of(const std::vector<Result>& results);
};
