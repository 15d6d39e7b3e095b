#include "catalogue/LessonStats.h"
#include "catalogue/PupilCard.h"
#include "catalogue/TWorkFilesListKind.h"
#include "formats/TRezultListsKind.h"
#include "tests/support/LessonFixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <tuple>

namespace {

std::vector<int> all(const TWorkFilesList& list) {
    std::vector<int> indexes(size_t(list.Count()));
    std::iota(indexes.begin(), indexes.end(), 0);
    return indexes;
}

QStringList names(const std::vector<AnsiString>& pupils) {
    QStringList list;
    for (const AnsiString& pupil : pupils)
        list.append(ansiToWide(pupil));
    return list;
}

// The lesson's results written, scanned, and the late one gone: what the
// figures of its files read.
class LessonStatsOfFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        catalogue.SearchRSLByPath(dir.path());
        lesson.removeLateResult();
        first = catalogue.GetNumByFN(lesson.firstResult);
        ASSERT_GE(first, 0);
    }

    QStringList files() const { return LessonStats::lessonFiles(catalogue, all(catalogue), first); }

    QTemporaryDir dir;
    LessonFixture lesson{dir.path()};
    TWorkFilesListKind catalogue;
    int first = -1;
};

LessonStats fixtureStats(Attempts counting = Attempts::All) {
    return LessonStats::ofResults(LessonFixture::results(), counting);
}

// A result of rows, one per question, of the weights given (1 when none),
// right or not; the answer is the question's key "ok" when right.
WholeResult resultOf(const QString& fio, const QList<bool>& right, const QStringList& answers = {},
                     const QList<qint32>& weights = {}) {
    TRezultListsKind r;
    r.setMyClass("9");
    r.setMyClassLitera(wideToAnsi(u"А"));
    r.setMySubject(wideToAnsi(u"Физика"));
    r.setFIO(wideToAnsi(fio));
    r.setMyTestDateTime("10.12.2026 9:00:00");
    r.setResScore(qint32(right.count(true)) + 2);
    for (int i = 0; i < right.size(); ++i)
        r.ResultTable.AddTResultRecFields(
            i + 1, 0, wideToAnsi(QStringLiteral("Вопрос %1").arg(i + 1)), {}, {}, {}, 1,
            weights.value(i, 1), 30, {},
            wideToAnsi(answers.value(i, right[i] ? QStringLiteral("ok") : QStringLiteral("no"))),
            "ok", 1, right[i]);
    return {fio + QStringLiteral(".rsl"), r};
}

// "Ученик 1", "Ученик 2", …: the pupil of the result to come after those.
QString nextPupil(const std::vector<WholeResult>& results) {
    return QStringLiteral("Ученик %1").arg(results.size() + 1);
}

// Rows of question 1, each a pupil's: the answer given, whether right, how
// many other questions (of weight 1) the pupil got right, which is the
// row's rest score, and how many pupils answered so.
struct Answered {
    const char* answer;
    bool right;
    int rest;
    int times = 1;
};

// Question 1 of the results of those rows.
LessonStats::Question questionOf(const std::vector<Answered>& rows) {
    std::vector<WholeResult> results;
    for (const Answered& row : rows)
        for (int i = 0; i < row.times; ++i)
            results.push_back(resultOf(nextPupil(results),
                                       QList<bool>{row.right} + QList<bool>(row.rest, true),
                                       {QString::fromUtf8(row.answer)}));
    return LessonStats::ofResults(results).questions.front();
}

// An answer of so many rows, so many of them right, with the bounds of its
// discrimination.
LessonStats::Response answerOf(int count, int right, std::optional<double> low,
                               std::optional<double> high = {}) {
    LessonStats::Response r;
    r.count = count;
    r.rightCount = right;
    r.discriminationLow = low;
    r.discriminationHigh = high;
    return r;
}

// An answer whose rows are exactly the strongest: r = +1, no interval.
LessonStats::Response perfectAnswer(int count) {
    LessonStats::Response r = answerOf(count, 0, {});
    r.discrimination = 100;
    return r;
}

constexpr qint32 kMost = std::numeric_limits<qint32>::max();
constexpr qint32 kLeast = std::numeric_limits<qint32>::min();

} // namespace

TEST_F(LessonStatsOfFiles, LessonFilesAreTheLessonsOldestFirstTiesByPath) {
    QStringList names;
    for (const QString& f : files())
        names.append(f.section(u'/', -1));
    EXPECT_EQ(names, (QStringList{"a.rsl", "b.rsl", "f.rsl", "c.rsl", "d.rsl", "e.rsl"}));
    // Only the records given count: the filters' choice.
    EXPECT_EQ(LessonStats::lessonFiles(catalogue, {first}, first), QStringList{lesson.firstResult});
}

// The files read whole, in their order, make the figures of the results in
// memory; the one gone since the scan is named and left out.
TEST_F(LessonStatsOfFiles, TheFilesReadMakeTheFiguresOfTheirResults) {
    for (const Attempts counting : {Attempts::All, Attempts::Last}) {
        SCOPED_TRACE(AttemptChoice::name(counting).toStdString());
        const LessonStats read = LessonStats::of(files(), counting);
        const LessonStats inMemory = fixtureStats(counting);
        EXPECT_EQ(read.unreadable, QStringList{lesson.lateResult});
        EXPECT_FALSE(read.stopped);
        EXPECT_EQ(std::tie(read.attempts, read.marks, read.medianPercent, read.sdPercent,
                           read.alpha, read.alphaQuestions, read.sem),
                  std::tie(inMemory.attempts, inMemory.marks, inMemory.medianPercent,
                           inMemory.sdPercent, inMemory.alpha, inMemory.alphaQuestions,
                           inMemory.sem));
        EXPECT_EQ(read.figures.meanPercent, inMemory.figures.meanPercent);
        EXPECT_EQ(read.figures.sou, inMemory.figures.sou);
        ASSERT_EQ(read.questions.size(), inMemory.questions.size());
        for (size_t i = 0; i < read.questions.size(); ++i) {
            const LessonStats::Question& r = read.questions[i];
            const LessonStats::Question& m = inMemory.questions[i];
            EXPECT_EQ(std::tie(r.TestID, r.MyTestText, r.versions, r.attempts, r.right,
                               r.discrimination, r.commonWrongAnswer),
                      std::tie(m.TestID, m.MyTestText, m.versions, m.attempts, m.right,
                               m.discrimination, m.commonWrongAnswer))
                << i;
            ASSERT_EQ(r.responses.size(), m.responses.size()) << i;
            for (size_t a = 0; a < r.responses.size(); ++a)
                EXPECT_EQ(r.responses[a].pupils, m.responses[a].pupils) << i << ' ' << a;
        }
    }
}

TEST(LessonStats, FiguresAsWorkedOutByHand) {
    const LessonStats s = fixtureStats();
    EXPECT_EQ(s.attempts, 5);
    EXPECT_EQ(s.marks, (std::map<int, int>{{2, 2}, {3, 1}, {4, 2}}));
    EXPECT_EQ(s.figures.meanMark, 3.0);
    EXPECT_EQ(s.figures.meanPercent, 37.5);
    // Marks 2, 2, 3, 4, 4: three of five pass, two are good.
    EXPECT_EQ(s.figures.success, 60.0);
    EXPECT_EQ(s.figures.quality, 40.0);
    EXPECT_EQ(s.figures.sou, 39.2);
    EXPECT_EQ(s.medianPercent, 37.5);
    EXPECT_EQ(s.sdPercent, 14.4);
    EXPECT_EQ(s.alphaQuestions, 2);
    EXPECT_EQ(s.alpha, -0.727);
    EXPECT_EQ(s.sem, 18.9);
    EXPECT_FALSE(s.stopped);

    using O = std::optional<double>;
    const struct {
        qint32 id;
        const char16_t* text;
        const char* versions;
        int rows;
        double facility, facilityLow, facilityHigh;
        O discrimination, low, high, efficiency;
        const char16_t* commonWrong; // nullptr: none
        int commonWrongCount;
    } expected[] = {
        {1, u"Другой текст", "v2", 1, 100, 20.7, 100, {}, {}, {}, {}, nullptr, 0},
        {1, u"Первый закон Ньютона?", "v1", 4, 100, 51.0, 100, 52.2, -88.1, 98.8, 100.0, nullptr,
         0},
        {2, u"Вопрос 2", "v1, v2", 5, 20, 3.6, 62.4, -37.5, -94.5, 75.8, -42.9, u"y", 3},
        {3, u"Вопрос 3", "v1, v2", 4, 25, 4.6, 69.9, -33.3, -98.0, 92.4, -33.3, u"Б", 2},
        {9, u"Вопрос 9", "v1", 1, 0, 0.0, 79.3, {}, {}, {}, {}, u"нет", 1},
    };
    ASSERT_EQ(s.questions.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const LessonStats::Question& q = s.questions[i];
        const auto& e = expected[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(q.TestID, e.id);
        EXPECT_EQ(ansiToWide(q.MyTestText), QStringView(e.text));
        EXPECT_EQ(q.versions, QLatin1String(e.versions));
        EXPECT_EQ(q.attempts, e.rows);
        EXPECT_EQ(q.facility, e.facility);
        EXPECT_EQ(q.facilityLow, e.facilityLow);
        EXPECT_EQ(q.facilityHigh, e.facilityHigh);
        EXPECT_EQ(q.discrimination, e.discrimination);
        EXPECT_EQ(q.discriminationLow, e.low);
        EXPECT_EQ(q.discriminationHigh, e.high);
        EXPECT_EQ(q.efficiency, e.efficiency);
        EXPECT_FALSE(q.alphaIfDeleted);
        EXPECT_EQ(q.verdict, LessonStats::Verdict::FewData);
        EXPECT_EQ(q.verdictWhy,
                  QStringLiteral("ответов всего %1, а для вывода нужно хотя бы 10").arg(e.rows));
        EXPECT_EQ(q.commonWrongAnswer.has_value(), e.commonWrong != nullptr);
        if (e.commonWrong) {
            EXPECT_EQ(ansiToWide(*q.commonWrongAnswer), QStringView(e.commonWrong));
        }
        EXPECT_EQ(q.commonWrongCount, e.commonWrongCount);
    }
    std::vector<qint32> hardest;
    for (const LessonStats::Question& q : s.hardestFirst())
        hardest.push_back(q.TestID);
    EXPECT_EQ(hardest, (std::vector<qint32>{9, 2, 3, 1, 1}));
}

TEST(LessonStats, ResponsesSayWhoAnsweredWhatMostGivenFirst) {
    const LessonStats s = fixtureStats();
    const struct {
        size_t question;
        const char16_t* answer;
        int count;
        double share;
        int right;
        double meanRest;
        QStringList pupils;
    } expected[] = {
        {2, u"y", 3, 60.0, 0, 1.67, {"Белова Дарья", "Белова Дарья", "Ёлкина Анна"}},
        {2, u"ok", 1, 20.0, 1, 1.0, {"Ёлкина Анна"}},
        {2, u"x", 1, 20.0, 0, 2.0, {"Иванов Пётр"}},
        // Code units: "ok" before the Cyrillic "а".
        {3, u"Б", 2, 50.0, 0, 1.0, {"Белова Дарья", "Белова Дарья"}},
        {3, u"ok", 1, 25.0, 1, 1.0, {"Иванов Пётр"}},
        {3, u"а", 1, 25.0, 0, 3.0, {"Ёлкина Анна"}},
        {1,
         u"ok",
         4,
         100.0,
         4,
         0.75,
         {"Иванов Пётр", "Белова Дарья", "Ёлкина Анна", "Егоров Иван"}},
    };
    std::map<size_t, size_t> next;
    for (const auto& e : expected) {
        SCOPED_TRACE(QString::fromUtf16(e.answer).toStdString());
        const auto& responses = s.questions[e.question].responses;
        const size_t at = next[e.question]++;
        ASSERT_LT(at, responses.size());
        const LessonStats::Response& r = responses[at];
        EXPECT_EQ(ansiToWide(r.answer), QStringView(e.answer));
        EXPECT_EQ(r.count, e.count);
        EXPECT_EQ(r.share, e.share);
        EXPECT_EQ(r.rightCount, e.right);
        EXPECT_EQ(r.meanRest, e.meanRest);
        EXPECT_EQ(names(r.pupils), e.pupils);
    }
    EXPECT_EQ(s.questions[2].responses.size(), 3u);
    EXPECT_EQ(s.questions[3].responses.size(), 3u);
}

TEST(LessonStats, TheAttemptsChoiceDecidesWhichResultsCount) {
    // Белова Дарья took it twice at 25 %: her first (of version v2, with
    // the other Q1) is also her best, her last is of version v1.
    const struct {
        Attempts counting;
        int attempts;
        std::map<int, int> marks;
        bool otherQ1;
        const char16_t* q3CommonWrong;
        const char* q3Versions; // of the results counted only
        double alpha;           // over the three or four with a percent: Q2 and Q3
    } cases[] = {
        {Attempts::All, 5, {{2, 2}, {3, 1}, {4, 2}}, true, u"Б", "v1, v2", -0.727},
        // One "Б" and one "а": a tie, "Б" first by code unit. Q2 scores
        // 0 0 2, Q3 1 0 0, sums 1 0 2: 2 · (1 − (8 + 2)/6) = −1.333.
        {Attempts::First, 4, {{2, 1}, {3, 1}, {4, 2}}, true, u"Б", "v1, v2", -1.333},
        {Attempts::Best, 4, {{2, 1}, {3, 1}, {4, 2}}, true, u"Б", "v1, v2", -1.333},
        // f.rsl asks the first Q1 too: three questions, Q1 all 1, sums
        // 2 1 3: 3/2 · (1 − 10/6) = −1.
        {Attempts::Last, 4, {{2, 1}, {3, 1}, {4, 2}}, false, u"Б", "v1", -1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(AttemptChoice::name(c.counting).toStdString());
        const LessonStats s = fixtureStats(c.counting);
        EXPECT_EQ(s.counting, c.counting);
        EXPECT_EQ(s.attempts, c.attempts);
        EXPECT_EQ(s.marks, c.marks);
        EXPECT_EQ(s.alpha, c.alpha);
        EXPECT_EQ(ansiToWide(s.questions.front().MyTestText) == QStringLiteral("Другой текст"),
                  c.otherQ1);
        const LessonStats::Question& q3 = s.questions[c.otherQ1 ? 3 : 2];
        ASSERT_EQ(q3.TestID, 3);
        EXPECT_EQ(ansiToWide(*q3.commonWrongAnswer), QStringView(c.q3CommonWrong));
        EXPECT_EQ(q3.versions, QLatin1String(c.q3Versions));
    }
}

TEST(AttemptChoice, FirstLastAndBestOfEachPupil) {
    const auto pupil = [](const char16_t* fio, const char16_t* letter,
                          std::optional<double> percent) {
        return AttemptChoice::Candidate{"9", wideToAnsi(letter), wideToAnsi(fio), percent};
    };
    const std::vector<AttemptChoice::Candidate> candidates = {
        pupil(u"Аня", u"А", 50),            // 0
        pupil(u"Боря", u"А", 25),           // 1
        pupil(u"Боря", u"А", 25),           // 2: as good as 1, later
        pupil(u"Аня", u"А", std::nullopt),  // 3: no points never beat 50
        pupil(u"Вика", u"А", std::nullopt), // 4
        pupil(u"Вика", u"А", 10),           // 5: any percent beats none
        pupil(u"Аня", u"А", 80),            // 6
        pupil(u"Аня", u"Б", 10),            // 7: another class's Аня
    };
    const struct {
        Attempts counting;
        std::vector<int> counted;
    } cases[] = {
        {Attempts::All, {0, 1, 2, 3, 4, 5, 6, 7}},
        {Attempts::First, {0, 1, 4, 7}},
        {Attempts::Last, {2, 5, 6, 7}},
        {Attempts::Best, {1, 5, 6, 7}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AttemptChoice::counted(candidates, c.counting), c.counted)
            << AttemptChoice::name(c.counting).toStdString();
        EXPECT_EQ(AttemptChoice::parse(AttemptChoice::name(c.counting)), c.counting);
    }
    EXPECT_FALSE(AttemptChoice::parse(QStringLiteral("лучшая")));
}

TEST(AttemptChoice, TheBasisNamesTheAttemptsAndCountsTheResultsInRussian) {
    const struct {
        Attempts counting;
        int results;
        const char* text;
    } cases[] = {
        {Attempts::Last, 24, "по последней попытке каждого ученика: 24 результата"},
        {Attempts::All, 1, "по всем попыткам: 1 результат"},
        {Attempts::First, 11, "по первой попытке каждого ученика: 11 результатов"},
        {Attempts::Best, 21, "по лучшей попытке каждого ученика: 21 результат"},
        {Attempts::All, 112, "по всем попыткам: 112 результатов"},
        {Attempts::Last, 0, "по последней попытке каждого ученика: 0 результатов"},
        {Attempts::Last, 105, "по последней попытке каждого ученика: 105 результатов"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AttemptChoice::basis(c.counting, c.results), QString::fromUtf8(c.text));
}

// Four pupils, three questions asked of all of them and one of the first
// alone, right as below:
//   q1 q2 q3 (q4)   sum of q1–q3   percent
//    1  1  1  (1)        3            100
//    1  1  0             2            66.7
//    1  0  0             1            33.3
//    0  0  0             0            0
// Sample variances: q1 0.25, q2 1/3, q3 0.25, the sum 5/3: alpha
// 3/2 · (1 − (5/6)/(5/3)) = 0.750; without q1 or q3 0.727, without q2 0.500.
// Percents: median 50.0, deviation 43.0, standard error 43.0 · √0.25 = 21.5.
TEST(LessonStats, AlphaOverTheQuestionsEveryResultAsked) {
    const QList<QList<bool>> rights = {
        {true, true, true, true}, {true, true, false}, {true, false, false}, {false, false, false}};
    std::vector<WholeResult> results;
    for (const QList<bool>& right : rights)
        results.push_back(resultOf(nextPupil(results), right));
    const LessonStats s = LessonStats::ofResults(results);
    EXPECT_EQ(s.alphaQuestions, 3);
    EXPECT_EQ(s.alpha, 0.75);
    EXPECT_EQ(s.medianPercent, 50.0);
    EXPECT_EQ(s.sdPercent, 43.0);
    EXPECT_EQ(s.sem, 21.5);
    ASSERT_EQ(s.questions.size(), 4u);
    EXPECT_EQ(s.questions[0].alphaIfDeleted, 0.727);
    EXPECT_EQ(s.questions[1].alphaIfDeleted, 0.5);
    EXPECT_EQ(s.questions[2].alphaIfDeleted, 0.727);
    EXPECT_FALSE(s.questions[3].alphaIfDeleted) << "asked of one pupil only";
    // Fewer than three results: no alpha.
    const LessonStats two = LessonStats::ofResults({results[0], results[1]});
    EXPECT_FALSE(two.alpha);
    EXPECT_EQ(two.alphaQuestions, 3);
}

// Results whose weights sum to 0 have no percent: alpha counts none of
// them, and is over no question rather than over every one they ask.
TEST(LessonStats, AlphaOverNoResultHasNoQuestions) {
    std::vector<WholeResult> results;
    for (const QList<bool>& right : QList<QList<bool>>{{true, false}, {false, true}, {true, true}})
        results.push_back(resultOf(nextPupil(results), right, {}, {1, -1}));
    const LessonStats s = LessonStats::ofResults(results);
    EXPECT_EQ(s.attempts, 3);
    EXPECT_FALSE(s.alpha);
    EXPECT_FALSE(s.alphaQuestions);
    EXPECT_FALSE(LessonStats::ofResults({}).alphaQuestions);
}

// The lowest and the highest percent of the results counted, those the
// mean percent is over: a result without points (weights 1 and −1) has
// none, and a pupil's earlier try left out by the choice of attempts does
// not count. One decimal each.
TEST(LessonStats, RangeOfThePercentsOfTheResultsCounted) {
    struct Sitting {
        const char16_t* fio;
        QList<bool> right;
        QList<qint32> weights = {};
    };
    const struct {
        const char* what;
        QList<Sitting> sittings; // in the order the files are read
        Attempts counting;
        std::optional<double> lowest, highest;
    } cases[] = {
        {"no result", {}, Attempts::All, std::nullopt, std::nullopt},
        {"one result", {{u"А", {true, true, false}}}, Attempts::All, 66.7, 66.7},
        {"several",
         {{u"А", {true, false, false}}, {u"Б", {true, true, true}}, {u"В", {true, true, false}}},
         Attempts::All,
         33.3,
         100.0},
        {"none with points",
         {{u"А", {true, false}, {1, -1}}, {u"Б", {false, true}, {1, -1}}},
         Attempts::All,
         std::nullopt,
         std::nullopt},
        {"some without points",
         {{u"А", {true, false}, {1, -1}}, {u"Б", {true, false}}, {u"В", {true, true, true, false}}},
         Attempts::All,
         50.0,
         75.0},
        {"the last try of each pupil",
         {{u"А", {true, true}}, {u"А", {true, false, false, false}}, {u"Б", {true, false}}},
         Attempts::Last,
         25.0,
         50.0},
    };
    for (const auto& c : cases) {
        // In the order given, which is the order they were written in.
        std::vector<WholeResult> results;
        for (const Sitting& sitting : c.sittings)
            results.push_back(
                resultOf(QString::fromUtf16(sitting.fio), sitting.right, {}, sitting.weights));
        const LessonStats s = LessonStats::ofResults(results, c.counting);
        EXPECT_EQ(s.minPercent, c.lowest) << c.what;
        EXPECT_EQ(s.maxPercent, c.highest) << c.what;
    }
}

// Weights at the ends of the file's 32-bit numbers: the percent is the
// points' own, and the figures are those of three such results.
TEST(LessonStats, WeightsAtTheEndsOfTheirRange) {
    const struct {
        const char* what;
        QList<qint32> weights;
        QList<bool> right;
        std::optional<double> percent;
    } cases[] = {
        {"the most", {kMost}, {true}, 100.0},
        {"rows of the most", {kMost, kMost, kMost}, {true, false, true}, 66.7},
        {"forty rows of the most", QList<qint32>(40, kMost),
         QList<bool>(30, true) + QList<bool>(10, false), 75.0},
        {"the least", {kLeast}, {true}, 100.0},
        {"the least wrong beside the most right", {kMost, kLeast}, {true, false}, -214748364700.0},
        {"the least right beside the most wrong", {kMost, kLeast}, {false, true}, 214748364800.0},
        {"the ends and one sum to no points",
         {kMost, kLeast, 1},
         {true, true, false},
         std::nullopt},
    };
    for (const auto& c : cases) {
        std::vector<WholeResult> results;
        for (const char* name : {"a", "b", "c"})
            results.push_back(resultOf(QLatin1String(name), c.right, {}, c.weights));
        const PupilCard card = PupilCard::ofResults({results[0]});
        ASSERT_EQ(card.results.size(), 1u) << c.what;
        EXPECT_EQ(card.results[0].percent, c.percent) << c.what;
        EXPECT_EQ(card.meanPercent, c.percent) << c.what;
        const LessonStats s = LessonStats::ofResults(results);
        EXPECT_EQ(s.attempts, 3) << c.what;
        EXPECT_EQ(s.figures.meanPercent, c.percent) << c.what;
        EXPECT_EQ(s.medianPercent, c.percent) << c.what;
        EXPECT_EQ(s.sdPercent, c.percent ? std::optional(0.0) : std::nullopt) << c.what;
        for (const LessonStats::Question& q : s.questions)
            EXPECT_EQ(q.facility, q.right ? 100.0 : 0.0) << c.what;
    }
}

// Item figures are the same whatever unit the points are in: a lesson
// weighted at either end of the range reads as one weighted 1.
TEST(LessonStats, ItemFiguresDoNotDependOnTheUnitOfThePoints) {
    const QList<QList<bool>> rights = {{true, true, true, true},   {true, true, true, false},
                                       {true, true, false, false}, {true, false, false, false},
                                       {false, true, false, true}, {false, false, true, false}};
    const auto statsWeighted = [&](qint32 weight) {
        std::vector<WholeResult> results;
        for (const QList<bool>& right : rights)
            results.push_back(
                resultOf(nextPupil(results), right, {}, QList<qint32>(right.size(), weight)));
        return LessonStats::ofResults(results);
    };
    const LessonStats unit = statsWeighted(1);
    ASSERT_TRUE(unit.alpha);
    for (const qint32 weight : {kMost, kLeast}) {
        const LessonStats s = statsWeighted(weight);
        EXPECT_EQ(
            std::tie(s.alpha, s.alphaQuestions, s.sem, s.sdPercent, s.medianPercent),
            std::tie(unit.alpha, unit.alphaQuestions, unit.sem, unit.sdPercent, unit.medianPercent))
            << weight;
        ASSERT_EQ(s.questions.size(), unit.questions.size());
        for (size_t i = 0; i < s.questions.size(); ++i) {
            const LessonStats::Question& q = s.questions[i];
            const LessonStats::Question& u = unit.questions[i];
            EXPECT_EQ(
                std::tie(q.facility, q.discrimination, q.efficiency, q.alphaIfDeleted, q.verdict),
                std::tie(u.facility, u.discrimination, u.efficiency, u.alphaIfDeleted, u.verdict))
                << weight << " question " << q.TestID;
        }
    }
}

TEST(LessonStats, VerdictIsTheFirstRuleThatHolds) {
    using V = LessonStats::Verdict;
    using O = std::optional<double>;
    const struct {
        const char* what;
        int rows;
        double facility;
        O discrimination, high;
        std::vector<LessonStats::Response> responses;
        V verdict;
    } cases[] = {
        {"9 rows", 9, 50, 50, 80, {}, V::FewData},
        {"10 rows", 10, 50, 50, 80, {}, V::Good},
        {"9 rows, the key doubted", 9, 50, -60, -10, {answerOf(3, 0, 40)}, V::FewData},
        {"the upper bound just below 0", 10, 50, -60, -0.1, {}, V::CheckKey},
        {"the upper bound at 0", 10, 50, -60, 0, {}, V::WeakSpread},
        // A correlation of ±100 has no interval, and needs none.
        {"-100, no bounds", 10, 50, -100, {}, {}, V::CheckKey},
        {"-99.9, no bounds yet", 10, 50, -99.9, {}, {}, V::WeakSpread},
        {"a never-right answer of 3 rows at +100", 10, 50, 30, 60, {perfectAnswer(3)}, V::CheckKey},
        {"the key before too easy", 10, 95, -60, -0.1, {}, V::CheckKey},
        {"a never-right answer of 3 rows, low above 0",
         10,
         50,
         30,
         60,
         {answerOf(3, 0, 0.1)},
         V::CheckKey},
        {"of 2 rows", 10, 50, 30, 60, {answerOf(2, 0, 0.1)}, V::Good},
        {"its low at 0", 10, 50, 30, 60, {answerOf(3, 0, 0)}, V::Good},
        {"its low none", 10, 50, 30, 60, {answerOf(3, 0, {})}, V::Good},
        {"right in one of its rows", 10, 50, 30, 60, {answerOf(3, 1, 40)}, V::Good},
        {"the second answer",
         10,
         50,
         30,
         60,
         {answerOf(5, 5, 30), answerOf(3, 0, 20)},
         V::CheckKey},
        {"the answer before too easy", 10, 95, 30, 60, {answerOf(3, 0, 0.1)}, V::CheckKey},
        {"facility 90", 10, 90, 50, 80, {}, V::Good},
        {"facility 90.1", 1000, 90.1, 50, 80, {}, V::TooEasy},
        {"too easy before weak", 10, 95, 5, 40, {}, V::TooEasy},
        {"facility 20", 10, 20, 50, 80, {}, V::Good},
        {"facility 19.9", 1000, 19.9, 50, 80, {}, V::TooHard},
        {"no discrimination", 10, 50, {}, {}, {}, V::WeakSpread},
        {"discrimination 19.9", 10, 50, 19.9, 60, {}, V::WeakSpread},
        {"discrimination 20", 10, 50, 20, 60, {}, V::Good},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LessonStats::verdictOf(c.rows, c.facility, c.discrimination, c.high, c.responses),
                  c.verdict)
            << c.what;
    EXPECT_EQ(LessonStats::verdictText(V::CheckKey), QStringLiteral("проверьте ключ"));
}

// The reason names the numbers the verdict rests on, rounded as the tables
// have them, with the minus of Russian text.
TEST(LessonStats, TheReasonOfAVerdictGivesItsNumbers) {
    using V = LessonStats::Verdict;
    using O = std::optional<double>;
    const auto question = [](V verdict, int rows, int right, O discrimination, O low, O high,
                             std::vector<LessonStats::Response> responses = {}) {
        LessonStats::Question q;
        q.verdict = verdict;
        q.attempts = rows;
        q.right = right;
        q.discrimination = discrimination;
        q.discriminationLow = low;
        q.discriminationHigh = high;
        q.responses = std::move(responses);
        return q;
    };
    LessonStats::Response byMotion = answerOf(9, 0, 12.0, 61.3);
    byMotion.answer = wideToAnsi(u"По движению");
    LessonStats::Response blank = answerOf(3, 0, 5.0, 70.0);
    blank.answer = " ";
    const struct {
        LessonStats::Question question;
        const char* why;
    } cases[] = {
        {question(V::FewData, 9, 9, {}, {}, {}), "ответов всего 9, а для вывода нужно хотя бы 10"},
        {question(V::CheckKey, 29, 10, -45.3, -70.1, -8.2, {byMotion}),
         "дискриминация −45.3 (при 29 ответах от −70.1 до −8.2): даже верхняя граница ниже нуля, "
         "верно отвечают скорее слабые ученики — проверьте ключ"},
        {question(V::CheckKey, 29, 17, 8.9, -28.7, 44.1, {answerOf(17, 17, 10), byMotion}),
         "«По движению» чаще выбирают сильные ученики (от 12.0 до 61.3): проверьте ключ"},
        {question(V::CheckKey, 12, 6, 8.9, -28.7, 44.1, {blank}),
         "«без ответа» чаще выбирают сильные ученики (от 5.0 до 70.0): проверьте ключ"},
        {question(V::TooEasy, 29, 28, -4.7, -40.7, 32.5),
         "верно ответили 28 из 29: вопрос почти ничего не говорит о знаниях"},
        {question(V::TooHard, 26, 3, 30, -10, 60),
         "верно ответили 3 из 26: тему стоит повторить или вопрос упростить"},
        {question(V::WeakSpread, 20, 10, {}, {}, {}),
         "дискриминацию не определить: баллы за вопрос или за остальные вопросы у всех "
         "одинаковы"},
        {question(V::WeakSpread, 29, 15, -4.7, -40.7, 32.5),
         "дискриминация −4.7, но при 29 ответах она может быть от −40.7 до 32.5: ключ под "
         "сомнением не стоит, а различает вопрос слабо"},
        {question(V::WeakSpread, 21, 10, 12, -33.1, 52.4),
         "дискриминация 12.0 (при 21 ответе от −33.1 до 52.4) — ниже 20: сильных от слабых "
         "вопрос почти не отличает"},
        // Rounded to zero from below: no "−0.0", and nothing to doubt.
        {question(V::WeakSpread, 11, 5, -0.0, -59.1, 59.1),
         "дискриминация 0.0 (при 11 ответах от −59.1 до 59.1) — ниже 20: сильных от слабых "
         "вопрос почти не отличает"},
        {question(V::WeakSpread, 10, 5, -100, {}, {}),
         "дискриминация −100.0 — ниже 20: сильных от слабых вопрос почти не отличает"},
        {question(V::Good, 29, 13, 40.7, 4.8, 67.3),
         "дискриминация 40.7 (при 29 ответах от 4.8 до 67.3): верно отвечают чаще сильные "
         "ученики"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LessonStats::verdictWhy(c.question), QString::fromUtf8(c.why))
            << LessonStats::verdictText(c.question.verdict).toStdString();
}

// Over the question's rows, giving an answer (1 or 0) against the rest
// score. Five rows: A with rest 4 and 3, B with 2 and 1, C with 0; for A
// n·Σxy − Σx·Σy = 5·7 − 2·10 = 15, n·Σx² − (Σx)² = 6, n·Σy² − (Σy)² = 50:
// r = 15/√300 = 0.866; B −5/√300 = −0.289; C −10/√200 = −0.707. Fisher's
// bounds over 5 rows: tanh(atanh r ∓ 1.96/√2).
TEST(LessonStats, EachAnswersDiscriminationIsItsCorrelationWithTheRest) {
    using O = std::optional<double>;
    const struct {
        const char* what;
        std::vector<Answered> rows;
        std::vector<std::tuple<const char*, O, O, O>> answers; // most given first
    } cases[] = {
        {"worked out by hand",
         {{"A", true, 4}, {"A", true, 3}, {"B", false, 2}, {"B", false, 1}, {"C", false, 0}},
         {{"A", 86.6, -6.9, 99.1}, {"B", -28.9, -93.3, 79.6}, {"C", -70.7, -97.9, 46.6}}},
        {"an answer every row gave", {{"A", true, 2, 4}, {"A", true, 1}}, {{"A", {}, {}, {}}}},
        {"the rest the same in every row",
         {{"A", true, 1, 3}, {"B", false, 1, 2}},
         {{"A", {}, {}, {}}, {"B", {}, {}, {}}}},
        {"|r| = 1: no bounds",
         {{"A", true, 1, 2}, {"B", false, 0, 2}},
         {{"A", 100.0, {}, {}}, {"B", -100.0, {}, {}}}},
        {"3 rows: no bounds",
         {{"A", true, 2}, {"B", false, 1}, {"B", false, 0}},
         {{"B", -86.6, {}, {}}, {"A", 86.6, {}, {}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LessonStats::Question q = questionOf(c.rows);
        ASSERT_EQ(q.responses.size(), c.answers.size());
        for (size_t i = 0; i < c.answers.size(); ++i) {
            const auto& [answer, discrimination, low, high] = c.answers[i];
            const LessonStats::Response& r = q.responses[i];
            EXPECT_EQ(ansiToWide(r.answer), QLatin1String(answer));
            EXPECT_EQ(r.discrimination, discrimination) << answer;
            EXPECT_EQ(r.discriminationLow, low) << answer;
            EXPECT_EQ(r.discriminationHigh, high) << answer;
        }
    }
}

// The demo's 8В on "Законы Ньютона", every attempt: two questions whose
// keys are right. Q3: 28 of 29 right, the one wrong answer's pupil a
// middling one; Q4: "По движению", never right, given by pupils a little
// stronger on the rest (6.11 against 6.00), no more than chance explains.
TEST(LessonStats, TheDemosRightKeysAreNotDoubted) {
    const struct {
        const char* what;
        std::vector<Answered> rows;
        LessonStats::Verdict verdict;
        const char* why;
        std::tuple<std::optional<double>, std::optional<double>, std::optional<double>> question;
    } cases[] = {
        {"Q3",
         {{"В ньютонах", true, 4, 7},
          {"В ньютонах", true, 6, 4},
          {"В ньютонах", true, 5, 4},
          {"В ньютонах", true, 3, 4},
          {"В ньютонах", true, 7, 3},
          {"В ньютонах", true, 8, 2},
          {"В ньютонах", true, 2, 2},
          {"В ньютонах", true, 1},
          {"В ньютонах", true, 0},
          {"В джоулях", false, 5}},
         LessonStats::Verdict::TooEasy,
         "верно ответили 28 из 29: вопрос почти ничего не говорит о знаниях",
         {-4.7, -40.7, 32.5}},
        {"Q4",
         {{"По движению", false, 6, 5},
          {"По движению", false, 8, 2},
          {"По движению", false, 7},
          {"По движению", false, 2},
          {"Против движения", true, 6, 3},
          {"Против движения", true, 4, 3},
          {"Против движения", true, 8, 3},
          {"Против движения", true, 9, 2},
          {"Против движения", true, 5, 2},
          {"Против движения", true, 3, 2},
          {"Против движения", true, 7, 2},
          {"Вертикально вверх", false, 5, 2},
          {"Вертикально вверх", false, 3}},
         LessonStats::Verdict::WeakSpread,
         "дискриминация 8.9 (при 29 ответах от −28.7 до 44.1) — ниже 20: сильных от слабых "
         "вопрос почти не отличает",
         {8.9, -28.7, 44.1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LessonStats::Question q = questionOf(c.rows);
        EXPECT_EQ(std::tie(q.discrimination, q.discriminationLow, q.discriminationHigh),
                  c.question);
        EXPECT_EQ(q.verdict, c.verdict);
        EXPECT_EQ(q.verdictWhy, QString::fromUtf8(c.why));
    }
    // The wrong answer of the stronger: within chance of none.
    const LessonStats::Question asked = questionOf(cases[1].rows);
    const LessonStats::Response& byMotion = asked.responses[1];
    ASSERT_EQ(ansiToWide(byMotion.answer), QStringLiteral("По движению"));
    EXPECT_EQ(byMotion.meanRest, 6.11);
    EXPECT_EQ(
        std::tie(byMotion.discrimination, byMotion.discriminationLow, byMotion.discriminationHigh),
        std::tuple(9.0, -28.6, 44.2));
}

// Ten pupils: "B", never right, given by the three strongest (rest 4),
// "ok" by five in the middle (rest 2, 2, 1, 1, 1), "C" by two (rest 0). The
// question's discrimination is −33.0, from −79.5 to 37.8, no reason by
// itself; "B" is 90.8, from 65.2 to 97.8: the strong choose it beyond
// chance. Given by two only (one of them now "ok"), it proves nothing.
TEST(LessonStats, AWrongAnswerTheStrongChooseBeyondChanceAsksToCheckTheKey) {
    std::vector<Answered> rows = {
        {"B", false, 4, 3}, {"ok", true, 2, 2}, {"ok", true, 1, 3}, {"C", false, 0, 2}};
    const LessonStats::Question q = questionOf(rows);
    ASSERT_EQ(q.attempts, 10);
    EXPECT_EQ(std::tie(q.discrimination, q.discriminationLow, q.discriminationHigh),
              std::tuple(-33.0, -79.5, 37.8));
    EXPECT_EQ(q.verdict, LessonStats::Verdict::CheckKey);
    EXPECT_EQ(
        q.verdictWhy,
        QStringLiteral("«B» чаще выбирают сильные ученики (от 65.2 до 97.8): проверьте ключ"));

    rows = {{"B", false, 4, 2}, {"ok", true, 2, 3}, {"ok", true, 1, 3}, {"C", false, 0, 2}};
    const LessonStats::Question two = questionOf(rows);
    const auto b = std::find_if(two.responses.begin(), two.responses.end(),
                                [](const LessonStats::Response& r) { return r.answer == "B"; });
    ASSERT_NE(b, two.responses.end());
    EXPECT_GT(b->discriminationLow.value_or(0), 0);
    EXPECT_EQ(two.verdict, LessonStats::Verdict::WeakSpread);
}

// Free answers of many pupils: answers met again, before and after there are
// too many to search one by one, are counted together.
TEST(LessonStats, ManyDistinctAnswersAreEachCountedOnce) {
    QStringList given;
    for (int i = 1; i <= 12; ++i)
        given.append(QStringLiteral("ответ %1").arg(i));
    // The 8th is the last searched one by one, the 9th the first hashed.
    given << QStringLiteral("ответ 3") << QStringLiteral("ответ 12") << QStringLiteral("ответ 12")
          << QStringLiteral("ответ 8") << QStringLiteral("ответ 9");
    std::vector<WholeResult> results;
    for (const QString& answer : given)
        results.push_back(resultOf(nextPupil(results), {false}, {answer}));
    const LessonStats::Question q = LessonStats::ofResults(results).questions.front();
    ASSERT_EQ(q.responses.size(), 12u);
    EXPECT_EQ(ansiToWide(q.responses[0].answer), QStringLiteral("ответ 12"));
    EXPECT_EQ(names(q.responses[0].pupils), (QStringList{"Ученик 12", "Ученик 14", "Ученик 15"}));
    // Then the twice given by text: "ответ 3", "ответ 8", "ответ 9".
    for (const int i : {1, 2, 3})
        EXPECT_EQ(q.responses[size_t(i)].count, 2) << i;
    EXPECT_EQ(ansiToWide(q.responses[2].answer), QStringLiteral("ответ 8"));
    EXPECT_EQ(q.responses[4].count, 1);
}

TEST_F(LessonStatsOfFiles, AStoppedReadingSaysSo) {
    const LessonStats s =
        LessonStats::of(files(), Attempts::All, [](int done, int) { return done < 2; });
    EXPECT_TRUE(s.stopped);
    EXPECT_EQ(s.attempts, 2);
}

TEST(LessonStats, NothingReadableGivesNoMeans) {
    const LessonStats stats = LessonStats::of({QStringLiteral("/nonexistent/a.rsl")});
    EXPECT_EQ(stats.attempts, 0);
    EXPECT_EQ(stats.unreadable.size(), 1);
    EXPECT_FALSE(stats.figures.meanMark);
    EXPECT_FALSE(stats.figures.meanPercent);
    EXPECT_FALSE(stats.medianPercent);
    EXPECT_FALSE(stats.alpha);
    EXPECT_TRUE(stats.questions.empty());
}
