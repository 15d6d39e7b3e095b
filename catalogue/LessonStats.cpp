#include "catalogue/LessonStats.h"

#include "common/IoError.h"
#include "common/RegularFile.h"
#include "common/Rounding.h"
#include "formats/TRezultListsKind.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

namespace {

// A figure that is no ratio of whole numbers, to so many decimals.
double rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

qint32 scoreOf(const TResultRec& row) { return row.Veryty ? row.WeightTest : 0; }

// What is gathered of one question over the rows that asked it. The
// correlation is kept as integer sums, so that "does not vary" is exact.
struct QuestionSums {
    AnsiString text;
    int rows = 0;
    int right = 0;
    qint64 x = 0, y = 0, xx = 0, yy = 0, xy = 0; // x: the row's score, y: the rest
    QHash<AnsiString, int> wrongAnswers;

    void add(const TResultRec& row, qint64 attemptScore) {
        const qint64 own = scoreOf(row);
        const qint64 rest = attemptScore - own;
        ++rows;
        right += row.Veryty;
        x += own;
        y += rest;
        xx += own * own;
        yy += rest * rest;
        xy += own * rest;
        if (!row.Veryty)
            ++wrongAnswers[row.StudentAnsverText];
    }

    std::optional<double> discrimination() const {
        if (rows < 2)
            return std::nullopt;
        const double n = rows;
        const double varianceX = n * double(xx) - double(x) * double(x);
        const double varianceY = n * double(yy) - double(y) * double(y);
        if (varianceX <= 0 || varianceY <= 0)
            return std::nullopt;
        const double covariance = n * double(xy) - double(x) * double(y);
        return rounded(100.0 * covariance / std::sqrt(varianceX * varianceY), 1);
    }

    // The wrong answer given most often; of those given as often, the first
    // in the order of the texts' UTF-16 code units, as the lists sort.
    void commonWrong(LessonStats::Question& q) const {
        QString best;
        for (auto it = wrongAnswers.cbegin(); it != wrongAnswers.cend(); ++it) {
            const QString text = ansiToWide(it.key());
            if (it.value() > q.commonWrongCount ||
                (it.value() == q.commonWrongCount && text < best)) {
                q.commonWrongAnswer = it.key();
                q.commonWrongCount = it.value();
                best = text;
            }
        }
    }
};

// The result in the file, or nothing when the file is missing, cannot be
// read or is not a result.
std::optional<TRezultListsKind> readResult(const QString& file) {
    try {
        const std::optional<QByteArray> bytes = readRegularFile(file);
        if (!bytes || !LineReader::withId(*bytes, TResultTableKind::FileId))
            return std::nullopt;
        TRezultListsKind result;
        result.LoadFromBytes(*bytes);
        return result;
    } catch (const IoError&) {
        return std::nullopt;
    }
}

} // namespace

QStringList LessonStats::lessonFiles(const TWorkFilesList& catalogue,
                                     const std::vector<int>& records, int of) {
    const auto& all = catalogue.aTWorkFilesRec();
    const TWorkFilesRec& lesson = all[size_t(of)];
    const auto key = [](const TWorkFilesRec& r) {
        return std::tie(r.MySubject, r.MyTheme, r.MySubTheme);
    };
    std::vector<const TWorkFilesRec*> chosen;
    for (const int index : records)
        if (key(all[size_t(index)]) == key(lesson))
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

LessonStats LessonStats::of(const QStringList& files, const Progress& progress) {
    LessonStats stats;
    std::map<qint32, QuestionSums> questions;
    qint64 markSum = 0;
    double percentSum = 0;
    int percentCount = 0;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const std::optional<TRezultListsKind> result = readResult(files[i]);
        if (!result) {
            stats.unreadable.append(files[i]);
        } else {
            ++stats.attempts;
            ++stats.marks[result->ResScore()];
            markSum += result->ResScore();
            const auto& rows = result->ResultTable.aTResultRec();
            const qint64 score = std::accumulate(
                rows.begin(), rows.end(), qint64(0),
                [](qint64 sum, const TResultRec& row) { return sum + scoreOf(row); });
            const qint64 weights = std::accumulate(
                rows.begin(), rows.end(), qint64(0),
                [](qint64 sum, const TResultRec& row) { return sum + row.WeightTest; });
            if (weights != 0) {
                percentSum += 100.0 * double(score) / double(weights);
                ++percentCount;
            }
            for (const TResultRec& row : rows) {
                QuestionSums& q = questions[row.TestID];
                if (q.rows == 0)
                    q.text = row.MyTestText;
                q.add(row, score);
            }
        }
        if (progress && !progress(int(i + 1), int(files.size()))) {
            stats.stopped = true;
            break;
        }
    }
    if (stats.attempts > 0)
        stats.meanMark = roundedRatio(markSum, stats.attempts, 2);
    if (percentCount > 0)
        stats.meanPercent = rounded(percentSum / percentCount, 1);
    for (const auto& [id, sums] : questions) {
        Question q;
        q.TestID = id;
        q.MyTestText = sums.text;
        q.attempts = sums.rows;
        q.facility = roundedRatio(100 * qint64(sums.right), sums.rows, 1);
        q.discrimination = sums.discrimination();
        sums.commonWrong(q);
        stats.questions.push_back(std::move(q));
    }
    return stats;
}

std::vector<LessonStats::Question> LessonStats::hardestFirst() const {
    std::vector<Question> sorted = questions;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Question& a, const Question& b) { return a.facility < b.facility; });
    return sorted;
}
