#include "catalogue/LessonStats.h"

#include "catalogue/LessonKey.h"
#include "catalogue/ResultPoints.h"
#include "common/Rounding.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

namespace {

constexpr double kZ = 1.96; // of a 95 % interval

// What the figures need of a row and of a result counted. The question and
// the answer are indexes into what was met (see Asked), so that rows are
// summed by number, not by text.
struct Row {
    size_t question;
    size_t answer;
    qint32 weight;
    bool right;
};

struct Taken {
    AnsiString FIO;
    size_t version; // index into Asked::versions
    qint32 mark = 0;
    ResultPoints points;
    std::vector<Row> rows;
};

qint32 scoreOf(const Row& row) { return row.right ? row.weight : 0; }

// The Fisher 95 % bounds of a correlation r over so many rows, × 100 and to
// one decimal; none at |r| = 1 or below 4 rows, where they cannot be told.
std::optional<std::pair<double, double>> fisherBounds(double r, int rows) {
    if (std::abs(r) >= 1 || rows < 4)
        return std::nullopt;
    const double centre = std::atanh(r);
    const double half = kZ / std::sqrt(double(rows - 3));
    return std::pair(rounded(100 * std::tanh(centre - half), 1),
                     rounded(100 * std::tanh(centre + half), 1));
}

// n·Σxy − Σx·Σy: n² times a covariance. In double: weights up to the
// file's 2^31 make squares no 64-bit integer holds. Whole scores keep it
// exact while the sums stay below 2^53, as a school's do; whether x or y
// varies at all is told exactly, from their first values.
struct Sums {
    double n = 0, x = 0, y = 0, xx = 0, yy = 0, xy = 0;
    qint64 firstX = 0, firstY = 0;
    bool xVaries = false, yVaries = false;

    void add(qint64 a, qint64 b) {
        if (n == 0) {
            firstX = a;
            firstY = b;
        }
        xVaries = xVaries || a != firstX;
        yVaries = yVaries || b != firstY;
        const auto da = double(a);
        const auto db = double(b);
        ++n;
        x += da;
        y += db;
        xx += da * da;
        yy += db * db;
        xy += da * db;
    }
    double spreadX() const { return xVaries ? n * xx - x * x : 0; }
    double spreadY() const { return yVaries ? n * yy - y * y : 0; }
    double coSpread() const { return xVaries && yVaries ? n * xy - x * y : 0; }
};

// What is gathered of one answer to a question.
struct ResponseSums {
    int count = 0;
    int right = 0;
    qint64 rest = 0;
    std::vector<int> pupils; // indexes into the counted results' names
};

// What is gathered of one question over the rows that asked it.
struct QuestionSums {
    // Beyond so many answers they are looked up by hash; below, a few
    // comparisons of short texts are quicker than hashing each row's.
    static constexpr size_t kAnswersSearched = 8;

    qint32 id = 0;
    AnsiString text;
    std::vector<size_t> versions; // indexes into Asked::versions
    int right = 0;
    Sums sums; // x: the row's score, y: its rest score
    std::vector<std::pair<qint64, qint64>> pairs;
    QHash<AnsiString, size_t> answerIndex; // filled once there are many answers
    std::vector<AnsiString> answerTexts;
    std::vector<ResponseSums> answers; // beside answerTexts

    size_t answerOf(const AnsiString& text) {
        if (answerTexts.size() <= kAnswersSearched) {
            const auto at = std::find(answerTexts.begin(), answerTexts.end(), text);
            if (at != answerTexts.end())
                return size_t(at - answerTexts.begin());
        } else if (const auto at = answerIndex.constFind(text); at != answerIndex.cend()) {
            return at.value();
        }
        answerTexts.push_back(text);
        answers.emplace_back();
        if (answerTexts.size() > kAnswersSearched) {
            if (answerIndex.isEmpty())
                for (size_t i = 0; i + 1 < answerTexts.size(); ++i)
                    answerIndex.insert(answerTexts[i], i);
            answerIndex.insert(text, answerTexts.size() - 1);
        }
        return answerTexts.size() - 1;
    }

    void add(const Row& row, qint64 resultScore, size_t version, int pupil) {
        if (versions.empty() || versions.back() != version) {
            if (std::find(versions.begin(), versions.end(), version) == versions.end())
                versions.push_back(version);
        }
        const qint64 own = scoreOf(row);
        const qint64 rest = resultScore - own;
        sums.add(own, rest);
        pairs.emplace_back(own, rest);
        ResponseSums& answer = answers[row.answer];
        ++answer.count;
        answer.rest += rest;
        answer.pupils.push_back(pupil);
        if (row.right) {
            ++right;
            ++answer.right;
        }
    }

    int rows() const { return int(sums.n); }

    std::optional<double> discrimination() const {
        if (rows() < 2 || sums.spreadX() <= 0 || sums.spreadY() <= 0)
            return std::nullopt;
        return rounded(100.0 * sums.coSpread() / std::sqrt(sums.spreadX() * sums.spreadY()), 1);
    }

    // The covariance of the rows' scores with their rest scores against the
    // largest it could be with the same scores, paired in sorted order.
    std::optional<double> efficiency() const {
        std::vector<qint64> own, rest;
        for (const auto& [x, y] : pairs) {
            own.push_back(x);
            rest.push_back(y);
        }
        std::sort(own.begin(), own.end());
        std::sort(rest.begin(), rest.end());
        Sums sorted;
        for (size_t i = 0; i < own.size(); ++i)
            sorted.add(own[i], rest[i]);
        if (sorted.coSpread() <= 0)
            return std::nullopt;
        return rounded(100.0 * sums.coSpread() / sorted.coSpread(), 1);
    }

    // The correlation over the question's rows between giving the answer
    // (1 or 0) and the rest score, from the question's sums: the answer's
    // x² is its x, its Σxy the rest of its rows. None when either side does
    // not vary.
    std::optional<double> answerCorrelation(const ResponseSums& a) const {
        const double n = sums.n;
        const double spreadX = double(a.count) * (n - a.count);
        if (spreadX <= 0 || sums.spreadY() <= 0)
            return std::nullopt;
        return (n * double(a.rest) - a.count * sums.y) / std::sqrt(spreadX * sums.spreadY());
    }

    std::pair<double, double> wilson() const {
        const double n = rows();
        const double p = double(right) / n;
        const double z2 = kZ * kZ;
        const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
        const double half = kZ * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
        return {rounded(100 * (centre - half), 1), rounded(100 * (centre + half), 1)};
    }

    // The answers, most given first, then by the texts' UTF-16 code units
    // as the lists sort; the common wrong answer is the first given wrong
    // most often.
    void respond(LessonStats::Question& q, const std::vector<AnsiString>& pupils) const {
        // Each text made wide once, not at every comparison: free answers
        // of a whole school may be many.
        std::vector<std::pair<QString, size_t>> byText;
        for (size_t i = 0; i < answers.size(); ++i)
            if (answers[i].count > 0) // else given only in results that do not count
                byText.emplace_back(ansiToWide(answerTexts[i]), i);
        std::sort(byText.begin(), byText.end());
        for (const auto& [text, i] : byText) {
            const int wrong = answers[i].count - answers[i].right;
            if (wrong > q.commonWrongCount) {
                q.commonWrongAnswer = answerTexts[i];
                q.commonWrongCount = wrong;
            }
        }
        std::stable_sort(byText.begin(), byText.end(), [&](const auto& a, const auto& b) {
            return answers[a.second].count > answers[b.second].count;
        });
        for (const auto& [text, i] : byText)
            q.responses.push_back(response(i, pupils));
    }

    LessonStats::Response response(size_t index, const std::vector<AnsiString>& pupils) const {
        const ResponseSums& a = answers[index];
        LessonStats::Response r{answerTexts[index], a.count,
                                roundedRatio(100 * qint64(a.count), rows(), 1), a.right,
                                roundedRatio(a.rest, a.count, 2)};
        r.pupils.reserve(a.pupils.size());
        for (const int pupil : a.pupils)
            r.pupils.push_back(pupils[size_t(pupil)]);
        if (const auto correlation = answerCorrelation(a)) {
            r.discrimination = rounded(100 * *correlation, 1);
            if (const auto bounds = fisherBounds(*correlation, rows()))
                std::tie(r.discriminationLow, r.discriminationHigh) = *bounds;
        }
        return r;
    }
};

// The questions met, by number and text, each with the answers given to
// it, and the lesson versions met.
class Asked {
public:
    // The question of a result's row at the given place. Results of a lesson
    // mostly ask the same questions in the same order: the question at that
    // place in the result read before is tried first, then those of the
    // number.
    size_t question(size_t place, qint32 id, const AnsiString& text) {
        if (place >= lastAtPlace_.size())
            lastAtPlace_.resize(place + 1, kNone);
        size_t& hint = lastAtPlace_[place];
        if (hint == kNone || !isQuestion(hint, id, text))
            hint = lookUp(id, text);
        return hint;
    }

    size_t version(const AnsiString& text) {
        const auto at = std::find(versions.begin(), versions.end(), text);
        if (at != versions.end())
            return size_t(at - versions.begin());
        versions.push_back(text);
        return versions.size() - 1;
    }

    std::vector<QuestionSums> questions;
    std::vector<AnsiString> versions;

private:
    static constexpr size_t kNone = size_t(-1);

    bool isQuestion(size_t index, qint32 id, const AnsiString& text) const {
        return questions[index].id == id && questions[index].text == text;
    }

    size_t lookUp(qint32 id, const AnsiString& text) {
        std::vector<size_t>& ofId = byId_[id];
        for (const size_t index : ofId)
            if (questions[index].text == text)
                return index;
        ofId.push_back(questions.size());
        questions.emplace_back().id = id;
        questions.back().text = text;
        return questions.size() - 1;
    }

    QHash<qint32, std::vector<size_t>> byId_;
    std::vector<size_t> lastAtPlace_;
};

// What the figures need of a result read whole.
Taken takenFrom(const TRezultListsKind& result, Asked& asked) {
    Taken taken{result.FIO(), asked.version(result.MyScript()), result.ResScore(), {}, {}};
    taken.rows.reserve(result.ResultTable.aTResultRec().size());
    const auto& rows = result.ResultTable.aTResultRec();
    for (size_t place = 0; place < rows.size(); ++place) {
        const TResultRec& r = rows[place];
        const size_t question = asked.question(place, r.TestID, r.MyTestText);
        const size_t answer = asked.questions[question].answerOf(r.StudentAnsverText);
        taken.rows.push_back({question, answer, r.WeightTest, bool(r.Veryty)});
        taken.points.add(r.WeightTest, bool(r.Veryty));
    }
    return taken;
}

// Whose each result is and its percent, for the choice of attempts.
std::vector<AttemptChoice::Candidate> candidatesOf(const std::vector<WholeResult>& results) {
    std::vector<AttemptChoice::Candidate> candidates;
    candidates.reserve(results.size());
    for (const WholeResult& read : results) {
        const TRezultListsKind& r = read.result;
        candidates.push_back(
            {r.MyClass(), r.MyClassLitera(), r.FIO(), ResultPoints::of(r.ResultTable).percent()});
    }
    return candidates;
}

std::optional<double> median(std::vector<double> values) {
    if (values.empty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    const double value =
        values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return rounded(value, 1);
}

std::optional<double> sampleDeviation(const std::vector<double>& values) {
    if (values.size() < 2)
        return std::nullopt;
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
    double squares = 0;
    for (const double v : values)
        squares += (v - mean) * (v - mean);
    return rounded(std::sqrt(squares / double(values.size() - 1)), 1);
}

// Cronbach's alpha over the questions asked in every counted result, with
// and without each of them. A question's score in a result is the points
// of its right rows there. Sums of whole scores keep "does not vary" exact;
// the variances' common factor 1/(n(n−1)) cancels in the ratio.
class Consistency {
public:
    // scores[r][q]: result r's score of question q, none when not asked.
    explicit Consistency(const std::vector<std::vector<std::optional<qint64>>>& scores,
                         size_t questions)
        : results_(qint64(scores.size())) {
        for (size_t q = 0; q < questions; ++q)
            if (std::all_of(scores.begin(), scores.end(),
                            [q](const auto& r) { return q < r.size() && r[q]; }))
                common_.push_back(q);
        spreads_.resize(questions, 0);
        for (const size_t q : common_) {
            Sums one;
            for (const auto& r : scores)
                one.add(*r[q], 0);
            spreads_[q] = one.spreadX();
            parts_ += one.spreadX();
        }
        for (const auto& r : scores) {
            qint64 total = 0;
            for (const size_t q : common_)
                total += *r[q];
            totals_.push_back(total);
        }
        scores_ = &scores;
    }

    int questions() const { return int(common_.size()); }
    bool isCommon(size_t q) const {
        return std::find(common_.begin(), common_.end(), q) != common_.end();
    }

    std::optional<double> alpha() const { return alphaOf(qint64(common_.size()), parts_, totals_); }

    std::optional<double> alphaWithout(size_t q) const {
        std::vector<qint64> totals;
        for (size_t r = 0; r < totals_.size(); ++r)
            totals.push_back(totals_[r] - *(*scores_)[r][q]);
        return alphaOf(qint64(common_.size()) - 1, parts_ - spreads_[q], totals);
    }

private:
    std::optional<double> alphaOf(qint64 k, double parts, const std::vector<qint64>& totals) const {
        if (k < 2 || results_ < 3)
            return std::nullopt;
        Sums sum;
        for (const qint64 total : totals)
            sum.add(total, 0);
        if (sum.spreadX() <= 0)
            return std::nullopt;
        return rounded(double(k) / double(k - 1) * (1.0 - parts / sum.spreadX()), 3);
    }

    qint64 results_;
    std::vector<size_t> common_;
    std::vector<double> spreads_; // n²·variance of each common question's score
    double parts_ = 0;
    std::vector<qint64> totals_; // each result's sum over the common questions
    const std::vector<std::vector<std::optional<qint64>>>* scores_ = nullptr;
};

// An answer no row got right, of three rows or more, that the stronger
// pupils choose beyond chance: the key may be wrong.
// The bound the rule reads: the interval's; where a correlation of ±100
// has none, the figure itself, which no interval is narrower than.
std::optional<double> boundOr(std::optional<double> bound, std::optional<double> figure) {
    return bound ? bound : figure && std::abs(*figure) >= 100 ? figure : std::nullopt;
}

bool chosenByTheStronger(const LessonStats::Response& r) {
    const std::optional<double> low = boundOr(r.discriminationLow, r.discrimination);
    return r.rightCount == 0 && r.count >= 3 && low && *low > 0;
}

bool belowZero(std::optional<double> figure) { return figure && *figure < 0; }

// A figure as the tables round it, with the minus of Russian text; "—"
// for none.
QString figureText(std::optional<double> figure) {
    if (!figure)
        return QStringLiteral("—");
    // + 0.0: a figure rounded to zero from below reads 0.0, not −0.0.
    return QString::number(*figure + 0.0, 'f', 1).replace(u'-', QStringLiteral("−"));
}

// "при 29 ответах", "при 21 ответе".
QString atAnswers(int rows) {
    const bool one = rows % 10 == 1 && rows % 100 != 11;
    return QStringLiteral("при %1 %2")
        .arg(rows)
        .arg(one ? QStringLiteral("ответе") : QStringLiteral("ответах"));
}

// "дискриминация 45.2 (при 29 ответах от 10.1 до 70.0)", the figure alone
// when it has no bounds.
QString discriminationText(const LessonStats::Question& q) {
    QString text = QStringLiteral("дискриминация ") + figureText(q.discrimination);
    if (q.discriminationLow && q.discriminationHigh)
        text += QStringLiteral(" (%1 от %2 до %3)")
                    .arg(atAnswers(q.attempts), figureText(q.discriminationLow),
                         figureText(q.discriminationHigh));
    return text;
}

QString checkKeyWhy(const LessonStats::Question& q) {
    const auto doubted = std::find_if(q.responses.begin(), q.responses.end(), chosenByTheStronger);
    if (belowZero(boundOr(q.discriminationHigh, q.discrimination)) || doubted == q.responses.end())
        return discriminationText(q) + QStringLiteral(": даже верхняя граница ниже нуля, верно "
                                                      "отвечают скорее слабые ученики — "
                                                      "проверьте ключ");
    return QStringLiteral("«%1» чаще выбирают сильные ученики (от %2 до %3): проверьте ключ")
        .arg(LessonStats::answerText(doubted->answer), figureText(doubted->discriminationLow),
             figureText(doubted->discriminationHigh));
}

QString weakSpreadWhy(const LessonStats::Question& q) {
    if (!q.discrimination)
        return QStringLiteral("дискриминацию не определить: баллы за вопрос или за остальные "
                              "вопросы у всех одинаковы");
    // A figure below zero alone is no reason to doubt the key: its bounds say
    // how far chance may have taken it.
    if (belowZero(q.discrimination) && q.discriminationLow && q.discriminationHigh)
        return QStringLiteral("дискриминация %1, но %2 она может быть от %3 до %4: ключ под "
                              "сомнением не стоит, а различает вопрос слабо")
            .arg(figureText(q.discrimination), atAnswers(q.attempts),
                 figureText(q.discriminationLow), figureText(q.discriminationHigh));
    return discriminationText(q) +
           QStringLiteral(" — ниже 20: сильных от слабых вопрос почти не отличает");
}

} // namespace

QString LessonStats::verdictText(Verdict verdict) {
    switch (verdict) {
    case Verdict::FewData:
        return QStringLiteral("мало данных");
    case Verdict::CheckKey:
        return QStringLiteral("проверьте ключ");
    case Verdict::TooEasy:
        return QStringLiteral("слишком лёгкий");
    case Verdict::TooHard:
        return QStringLiteral("слишком трудный");
    case Verdict::WeakSpread:
        return QStringLiteral("слабо различает");
    case Verdict::Good:
        break;
    }
    return QStringLiteral("хороший");
}

LessonStats::Verdict LessonStats::verdictOf(int rows, double facility,
                                            std::optional<double> discrimination,
                                            std::optional<double> discriminationHigh,
                                            const std::vector<Response>& responses) {
    if (rows < 10)
        return Verdict::FewData;
    if (belowZero(boundOr(discriminationHigh, discrimination)) ||
        std::any_of(responses.begin(), responses.end(), chosenByTheStronger))
        return Verdict::CheckKey;
    if (facility > 90)
        return Verdict::TooEasy;
    if (facility < 20)
        return Verdict::TooHard;
    if (!discrimination || *discrimination < 20)
        return Verdict::WeakSpread;
    return Verdict::Good;
}

QString LessonStats::verdictWhy(const Question& q) {
    switch (q.verdict) {
    case Verdict::FewData:
        return QStringLiteral("ответов всего %1, а для вывода нужно хотя бы 10").arg(q.attempts);
    case Verdict::CheckKey:
        return checkKeyWhy(q);
    case Verdict::TooEasy:
        return QStringLiteral("верно ответили %1 из %2: вопрос почти ничего не говорит о знаниях")
            .arg(q.right)
            .arg(q.attempts);
    case Verdict::TooHard:
        return QStringLiteral("верно ответили %1 из %2: тему стоит повторить или вопрос упростить")
            .arg(q.right)
            .arg(q.attempts);
    case Verdict::WeakSpread:
        return weakSpreadWhy(q);
    case Verdict::Good:
        break;
    }
    return discriminationText(q) + QStringLiteral(": верно отвечают чаще сильные ученики");
}

QString LessonStats::answerText(const AnsiString& answer) {
    const QString text = ansiToWide(answer);
    return text.trimmed().isEmpty() ? QStringLiteral("без ответа") : text;
}

std::vector<int> LessonStats::lessonRecords(const TWorkFilesList& catalogue,
                                            const std::vector<int>& records, int of) {
    const auto& all = catalogue.aTWorkFilesRec();
    const LessonKey lesson = LessonKey::of(all[size_t(of)]);
    std::vector<int> chosen;
    for (const int index : records)
        if (lesson.matches(all[size_t(index)]))
            chosen.push_back(index);
    std::stable_sort(chosen.begin(), chosen.end(), [&](int a, int b) {
        return TWorkFilesRec::takenBefore(all[size_t(a)], all[size_t(b)]);
    });
    return chosen;
}

QStringList LessonStats::lessonFiles(const TWorkFilesList& catalogue,
                                     const std::vector<int>& records, int of) {
    QStringList files;
    for (const int index : lessonRecords(catalogue, records, of))
        files.append(catalogue.aTWorkFilesRec()[size_t(index)].FN);
    return files;
}

LessonStats LessonStats::of(const QStringList& files, Attempts counting,
                            const WholeResults::Progress& progress) {
    const WholeResults whole = readWholeResults(files, progress);
    LessonStats stats = ofResults(whole.read, counting);
    stats.unreadable = whole.unreadable;
    stats.stopped = whole.stopped;
    return stats;
}

LessonStats LessonStats::ofResults(const std::vector<WholeResult>& results, Attempts counting) {
    LessonStats stats;
    stats.counting = counting;
    Asked asked;
    // Questions as first met; sorted at the end.
    std::vector<QuestionSums>& questions = asked.questions;
    // Per counted result that has a percent: alpha is over the same results
    // as the deviation it is paired with in the standard error.
    std::vector<std::vector<std::optional<qint64>>> scores;
    std::vector<double> percents;
    std::vector<AnsiString> pupils; // the name of each counted result's pupil
    const auto count = [&](const Taken& result) {
        const int pupil = stats.attempts;
        pupils.push_back(result.FIO);
        ++stats.attempts;
        ++stats.marks[result.mark];
        const auto percent = result.points.percent();
        stats.tally.add({result.mark, percent});
        if (percent)
            percents.push_back(*percent);
        // Every question of the result is met by now.
        std::vector<std::optional<qint64>>* own =
            percent ? &scores.emplace_back(questions.size()) : nullptr;
        for (const Row& row : result.rows) {
            questions[row.question].add(row, result.points.score, result.version, pupil);
            if (own)
                (*own)[row.question] = (*own)[row.question].value_or(0) + scoreOf(row);
        }
    };
    const std::vector<AttemptChoice::Candidate> candidates = candidatesOf(results);
    for (const int index : AttemptChoice::counted(candidates, counting)) {
        const AttemptChoice::Candidate& whose = candidates[size_t(index)];
        stats.sat.push_back({whose.MyClass, whose.MyClassLitera, whose.FIO});
        count(takenFrom(results[size_t(index)].result, asked));
    }

    stats.figures = stats.tally.figures();
    stats.medianPercent = median(percents);
    if (!percents.empty()) {
        const auto [lowest, highest] = std::minmax_element(percents.begin(), percents.end());
        stats.minPercent = rounded(*lowest, 1);
        stats.maxPercent = rounded(*highest, 1);
    }
    stats.sdPercent = sampleDeviation(percents);
    const Consistency consistency(scores, questions.size());
    if (!scores.empty())
        stats.alphaQuestions = consistency.questions();
    stats.alpha = consistency.alpha();
    if (stats.alpha && stats.sdPercent)
        stats.sem = rounded(*stats.sdPercent * std::sqrt(1.0 - *stats.alpha), 1);

    for (size_t index = 0; index < questions.size(); ++index) {
        const QuestionSums& sums = questions[index];
        if (sums.rows() == 0)
            continue; // asked only in results that do not count
        Question q;
        q.TestID = sums.id;
        q.MyTestText = sums.text;
        QStringList versions;
        for (const size_t version : sums.versions)
            versions.append(ansiToWide(asked.versions[version]));
        versions.sort(); // the same versions read the same, whichever came first
        q.versions = versions.join(QStringLiteral(", "));
        q.attempts = sums.rows();
        q.right = sums.right;
        q.facility = roundedRatio(100 * qint64(sums.right), sums.rows(), 1);
        std::tie(q.facilityLow, q.facilityHigh) = sums.wilson();
        q.discrimination = sums.discrimination();
        if (q.discrimination) {
            if (const auto bounds = fisherBounds(*q.discrimination / 100, q.attempts))
                std::tie(q.discriminationLow, q.discriminationHigh) = *bounds;
            q.efficiency = sums.efficiency();
        }
        if (consistency.isCommon(index))
            q.alphaIfDeleted = consistency.alphaWithout(index);
        sums.respond(q, pupils);
        q.verdict =
            verdictOf(q.attempts, q.facility, q.discrimination, q.discriminationHigh, q.responses);
        q.verdictWhy = verdictWhy(q);
        stats.questions.push_back(std::move(q));
    }
    // By number, then text by UTF-16 code units, as the lists sort.
    std::stable_sort(stats.questions.begin(), stats.questions.end(),
                     [](const Question& a, const Question& b) {
                         return std::make_pair(a.TestID, ansiToWide(a.MyTestText)) <
                                std::make_pair(b.TestID, ansiToWide(b.MyTestText));
                     });
    return stats;
}

std::vector<LessonStats::Question> LessonStats::hardestFirst() const {
    std::vector<Question> sorted = questions;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Question& a, const Question& b) { return a.facility < b.facility; });
    return sorted;
}
