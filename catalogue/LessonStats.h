#pragma once

#include "catalogue/TWorkFilesList.h"

#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

// The statistics of one lesson over its results, each read whole: how the
// marks spread, how much of the points the class got, and per question how
// many got it right, how well it tells the strong from the weak, and the
// wrong answer given most often.
class LessonStats {
public:
    struct Question {
        qint32 TestID = 0;
        AnsiString MyTestText; // as the earliest attempt asked it
        int attempts = 0;      // rows, a result asking it twice counting twice
        double facility = 0;   // percent of the rows answered right, one decimal
        // 100 × the correlation between the row's score and the rest of its
        // attempt's score, one decimal; none when it cannot be told.
        std::optional<double> discrimination;
        std::optional<AnsiString> commonWrongAnswer;
        int commonWrongCount = 0;
    };
    // Told after each file read with how many are read of how many; false
    // stops the reading.
    using Progress = std::function<bool(int done, int total)>;

    int attempts = 0;                  // results read
    QStringList unreadable;            // files left out, as given
    std::map<int, int> marks;          // how many results have each mark
    std::optional<double> meanMark;    // two decimals
    std::optional<double> meanPercent; // of the points, one decimal
    std::vector<Question> questions;   // by TestID
    bool stopped = false;              // by the progress function: incomplete

    // The files of the records at the given catalogue indexes that are of the
    // lesson of record `of` (subject, section and lesson), oldest first, ties
    // by path: the order in which of() must read them.
    static QStringList lessonFiles(const TWorkFilesList& catalogue, const std::vector<int>& records,
                                   int of);
    // Reads the files whole, in the order given. Touches nothing but them,
    // so it may run on a worker while the catalogue changes.
    static LessonStats of(const QStringList& files, const Progress& progress = {});

    // The questions hardest first: by facility, then by TestID.
    std::vector<Question> hardestFirst() const;
};
