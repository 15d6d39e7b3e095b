#pragma once

#include <QtGlobal>

#include <array>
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

    // The results met so far, summed so that the figures of several groups
    // of results (classes) together are those of their union.
    class Tally {
    public:
        void add(const Result& result);
        Tally& operator+=(const Tally& other);
        SchoolFigures figures() const;

    private:
        int results_ = 0;
        std::array<qint64, 6> marked_{}; // how many results have each mark 1…5
        qint64 markSum_ = 0;
        double percentSum_ = 0;
        int percents_ = 0;
    };

    int results = 0;
    std::optional<double> meanMark;    // two decimals
    std::optional<double> meanPercent; // one decimal, over the results with a percent
    std::optional<double> success;     // percent marked 3 to 5, one decimal
    std::optional<double> quality;     // percent marked 4 or 5, one decimal
    std::optional<double> sou;         // weighted 100/64/36/16/7 for 5…1, one decimal

    static SchoolFigures of(const std::vector<Result>& results);
};
