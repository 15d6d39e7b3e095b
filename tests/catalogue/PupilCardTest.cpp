#include "catalogue/PupilCard.h"
#include "catalogue/TWorkFilesListKind.h"
#include "common/DateTimeValue.h"
#include "tests/support/PupilFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numeric>
#include <tuple>

namespace {

// His results and his namesakes' written and scanned: which files make
// his card, and what their reading tells.
class PupilCardOfFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(catalogue.SearchRSLByPath(dir.path()));
    }

    // The catalogue's indexes last to first: the order of the card is its
    // own, whatever the order of the records given.
    std::vector<int> allBackwards() const {
        std::vector<int> indexes(size_t(catalogue.Count()));
        std::iota(indexes.rbegin(), indexes.rend(), 0);
        return indexes;
    }

    QStringList filesOf(const QString& myClass, const QString& letter) const {
        return PupilCard::pupilFiles(
            catalogue, allBackwards(),
            {wideToAnsi(myClass), wideToAnsi(letter), wideToAnsi(PupilFixture::kName)});
    }
    QStringList files() const { return filesOf(PupilFixture::kClass, PupilFixture::kLetter); }

    // The file names of the files, with their folder.
    QStringList named(const QStringList& files) const {
        QStringList names;
        for (const QString& file : files)
            names.append(file.mid(dir.path().size() + 1));
        return names;
    }

    QTemporaryDir dir;
    PupilFixture pupil{dir.path()};
    TWorkFilesListKind catalogue;
};

} // namespace

// His five, oldest first, the two of 02.11 9:00 by path, as his results
// in memory come; neither namesake: class number and letter are both his.
// Only the records given count: the filters' choice.
TEST_F(PupilCardOfFiles, PupilFilesAreHisOldestFirstTiesByPath) {
    QStringList his;
    for (const WholeResult& r : PupilFixture::results())
        his.append(r.file);
    EXPECT_EQ(named(files()), his);
    EXPECT_EQ(named(filesOf("7", "А")), QStringList{"7А/Физика/k.rsl"});
    EXPECT_EQ(named(filesOf("8", "Б")), QStringList{"8Б/Алгебра/k.rsl"});
    EXPECT_TRUE(filesOf("7", "б").isEmpty()) << "the letter exactly as the results write it";
    const int k3 = catalogue.GetNumByFN(pupil.algebra + QStringLiteral("/k3.rsl"));
    EXPECT_EQ(named(PupilCard::pupilFiles(
                  catalogue, {k3}, PupilCard::Pupil::of(catalogue.aTWorkFilesRec()[size_t(k3)]))),
              QStringList{"7Б/Алгебра/k3.rsl"});
}

// His card as his files read make it: in their order, each named.
TEST_F(PupilCardOfFiles, TheFilesReadMakeTheCardOfTheirResults) {
    const PupilCard read = PupilCard::of(files());
    const PupilCard inMemory = PupilCard::ofResults(PupilFixture::results());
    EXPECT_EQ(std::tie(read.meanMark, read.meanPercent, read.trend),
              std::tie(inMemory.meanMark, inMemory.meanPercent, inMemory.trend));
    ASSERT_EQ(read.results.size(), inMemory.results.size());
    for (size_t i = 0; i < read.results.size(); ++i) {
        const PupilCard::Result& r = read.results[i];
        const PupilCard::Result& m = inMemory.results[i];
        EXPECT_EQ(std::tie(r.MyDateTime, r.MySubTheme, r.ResScore, r.percent),
                  std::tie(m.MyDateTime, m.MySubTheme, m.ResScore, m.percent))
            << i;
        EXPECT_EQ(named({r.file}), QStringList{m.file});
    }
    EXPECT_TRUE(read.unreadable.isEmpty());
    EXPECT_FALSE(read.stopped);
}

// Worked out by hand from the fixture's table (tests/support/PupilFixture.cpp):
//   marks 3 4 5 4 5: mean 21/5 = 4.20;
//   percents of the four with points 100/3, 75, 80, 100: mean 288.33/4 = 72.1;
//   trend over their places 1…4 about 2.5, Σ(x − x̄)² = 5:
//     Σ(x − x̄)·y = −1.5·100/3 − 0.5·75 + 0.5·80 + 1.5·100 = −50 − 37.5 + 40 + 150
//     = 102.5, slope 102.5/5 = 20.50 (from 33.3 it would be 20.51: the percents
//     count unrounded).
TEST(PupilCard, CardAsWorkedOutByHand) {
    const PupilCard card = PupilCard::ofResults(PupilFixture::results());
    EXPECT_EQ(card.meanMark, 4.2);
    EXPECT_EQ(card.meanPercent, 72.1);
    EXPECT_EQ(card.trend, 20.5);
    EXPECT_FALSE(card.stopped);

    // b.rsl retakes the lesson of a.rsl, at the same minute: after it by path.
    const struct {
        const char* when;
        const char16_t* subject;
        const char16_t* theme;
        const char16_t* lesson;
        qint32 mark;
        std::optional<double> percent;
        const char* file;
        bool retake;
    } expected[] = {
        {"05.10.2026 9:00", u"Алгебра", u"Уравнения", u"Линейные уравнения", 3, 33.3,
         "7Б/Алгебра/k1.rsl", false},
        {"12.10.2026 10:00", u"Физика", u"Механика", u"Скорость", 4, 75.0, "7Б/Физика/k2.rsl",
         false},
        {"20.10.2026 9:00", u"Алгебра", u"Уравнения", u"Квадратные уравнения", 5, std::nullopt,
         "7Б/Алгебра/k3.rsl", false},
        {"02.11.2026 9:00", u"Физика", u"Механика", u"Ускорение", 4, 80.0, "7Б/Физика/a.rsl",
         false},
        {"02.11.2026 9:00", u"Физика", u"Механика", u"Ускорение", 5, 100.0, "7Б/Физика/b.rsl",
         true},
    };
    ASSERT_EQ(card.results.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const PupilCard::Result& r = card.results[i];
        const auto& e = expected[i];
        SCOPED_TRACE(e.file);
        EXPECT_EQ(r.MyDateTime, DateTimeValue::parse(QLatin1String(e.when)));
        EXPECT_EQ(ansiToWide(r.MySubject), QStringView(e.subject));
        EXPECT_EQ(ansiToWide(r.MyTheme), QStringView(e.theme));
        EXPECT_EQ(ansiToWide(r.MySubTheme), QStringView(e.lesson));
        EXPECT_EQ(r.ResScore, e.mark);
        EXPECT_EQ(r.percent, e.percent);
        EXPECT_EQ(r.file, QString::fromUtf8(e.file));
        EXPECT_EQ(r.retake, e.retake);
    }
    // Алгебра: marks 3 5, the one percent 33.3; Физика: marks 4 4 5, percents
    // 75 80 100; two lessons each, too few for a trend.
    ASSERT_EQ(card.subjects.size(), 2u);
    const PupilCard::Subject& algebra = card.subjects[0];
    const PupilCard::Subject& physics = card.subjects[1];
    EXPECT_EQ(ansiToWide(algebra.MySubject), QStringLiteral("Алгебра"));
    EXPECT_EQ(std::tie(algebra.results, algebra.meanMark, algebra.meanPercent, algebra.trend),
              std::tuple(2, std::optional(4.0), std::optional(33.3), std::optional<double>()));
    EXPECT_EQ(algebra.places, (std::vector<int>{0, 2}));
    EXPECT_EQ(ansiToWide(physics.MySubject), QStringLiteral("Физика"));
    EXPECT_EQ(std::tie(physics.results, physics.meanMark, physics.meanPercent, physics.trend),
              std::tuple(3, std::optional(4.33), std::optional(85.0), std::optional<double>()));
    EXPECT_EQ(physics.places, (std::vector<int>{1, 3, 4}));
}

// Each subject's figures over its own results, subjects as lessons are
// told apart (folded) and ordered by their folded names; its trend over
// the last attempt of each of its lessons, in the order of those attempts.
TEST(PupilCard, SubjectsOfTheResults) {
    struct Given {
        const char16_t* subject;
        const char16_t* lesson;
        qint32 mark;
        std::optional<double> percent;
    };
    struct Expected {
        const char16_t* subject;
        int results;
        std::optional<double> meanMark, meanPercent, trend;
        std::vector<int> places;
    };
    const struct {
        const char* what;
        std::vector<Given> results;
        std::vector<Expected> subjects;
    } cases[] = {
        // Физика's last attempts in their order: Ускорение 60, Скорость 90,
        // Сила 80, about place 2: (−60 + 80)/2 = +10. Its first attempts
        // would give +20, all four +15, the lessons in their first order −5.
        // Алгебра, first in code units though second to come: marks 4 5,
        // one percent, two lessons.
        {"two subjects interleaved, a retake",
         {{u"Физика", u"Скорость", 3, 40},
          {u"Алгебра", u"Линейные", 4, 70},
          {u"Физика", u"Ускорение", 4, 60},
          {u"физика", u"скорость", 5, 90},
          {u"Алгебра", u"Квадратные", 5, std::nullopt},
          {u"ФИЗИКА", u"Сила", 4, 80}},
         {{u"Алгебра", 2, 4.5, 70.0, std::nullopt, {1, 4}},
          {u"Физика", 4, 4.0, 67.5, 10.0, {0, 2, 3, 5}}}},
        // Б's retake has no points: Б is out of the trend, not back at 60,
        // and two percents tell no direction. The mean percent is of all
        // three with points.
        {"a last attempt without points",
         {{u"Химия", u"А", 3, 50},
          {u"Химия", u"Б", 4, 60},
          {u"Химия", u"В", 4, 70},
          {u"Химия", u"Б", 5, std::nullopt}},
         {{u"Химия", 4, 4.0, 60.0, std::nullopt, {0, 1, 2, 3}}}},
        // Unrounded as the card's own figures: 100/3 three times, 75.
        {"percents unrounded",
         {{u"Химия", u"А", 4, 100.0 / 3},
          {u"Химия", u"Б", 4, 100.0 / 3},
          {u"Химия", u"В", 4, 100.0 / 3},
          {u"Химия", u"Г", 5, 75}},
         {{u"Химия", 4, 4.25, 43.8, 12.5, {0, 1, 2, 3}}}},
        {"no results", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<PupilCard::Counted> counted;
        for (const Given& g : c.results)
            counted.push_back({wideToAnsi(g.subject), wideToAnsi(u"Раздел"), wideToAnsi(g.lesson),
                               g.mark, g.percent});
        const std::vector<PupilCard::Subject> subjects = PupilCard::subjectsOf(counted);
        ASSERT_EQ(subjects.size(), c.subjects.size());
        for (size_t i = 0; i < subjects.size(); ++i) {
            const PupilCard::Subject& s = subjects[i];
            const Expected& e = c.subjects[i];
            EXPECT_EQ(ansiToWide(s.MySubject), QStringView(e.subject)) << i;
            EXPECT_EQ(std::tie(s.results, s.meanMark, s.meanPercent, s.trend, s.places),
                      std::tie(e.results, e.meanMark, e.meanPercent, e.trend, e.places))
                << i;
        }
    }
}

// The filters' choice narrows the card: the results given are those of a
// subject, or of some dates.
TEST(PupilCard, NarrowedBySubjectAndDates) {
    const auto day = [](const char* text) { return *DateTimeValue::parse(QLatin1String(text)); };
    const auto dayOf = [](const TRezultListsKind& r) {
        return *DateTimeValue::parse(ansiToWide(r.MyTestDateTime()));
    };
    const struct {
        const char* what;
        std::function<bool(const TRezultListsKind&)> passes;
        int results;
        std::optional<double> meanMark, meanPercent, trend;
    } cases[] = {
        // 75, 80, 100 at places 1…3 about 2: (−75 + 100)/2 = 12.50; marks 4 4 5.
        {"Физика",
         [](const TRezultListsKind& r) {
             return ansiToWide(r.MySubject()) == QStringLiteral("Физика");
         },
         3, 4.33, 85.0, 12.5},
        // 33.3 and a result without points: too few percents for a trend.
        {"Алгебра",
         [](const TRezultListsKind& r) {
             return ansiToWide(r.MySubject()) == QStringLiteral("Алгебра");
         },
         2, 4.0, 33.3, std::nullopt},
        {"12.10–20.10",
         [&](const TRezultListsKind& r) {
             return day("12.10.2026") <= dayOf(r) && dayOf(r) < day("21.10.2026");
         },
         2, 4.5, 75.0, std::nullopt},
        {"Химия", [](const TRezultListsKind&) { return false; }, 0, std::nullopt, std::nullopt,
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<WholeResult> passed;
        for (const WholeResult& r : PupilFixture::results())
            if (c.passes(r.result))
                passed.push_back(r);
        const PupilCard card = PupilCard::ofResults(passed);
        EXPECT_EQ(int(card.results.size()), c.results);
        EXPECT_EQ(card.meanMark, c.meanMark);
        EXPECT_EQ(card.meanPercent, c.meanPercent);
        EXPECT_EQ(card.trend, c.trend);
    }
}

// A file gone since the scan is listed and left out of every figure: marks
// 3 5 4 5, percents 100/3, 80, 100: trend (−100/3 + 100)/2 = 33.33.
TEST_F(PupilCardOfFiles, AFileGoneSinceTheScanIsListedAndLeftOut) {
    const QString gone = pupil.physics + QStringLiteral("/k2.rsl");
    ASSERT_TRUE(QFile::remove(gone));
    const PupilCard card = PupilCard::of(files());
    EXPECT_EQ(card.unreadable, QStringList{gone});
    EXPECT_EQ(card.results.size(), 4u);
    EXPECT_EQ(card.meanMark, 4.25);
    EXPECT_EQ(card.meanPercent, 71.1);
    EXPECT_EQ(card.trend, 33.33);
}

TEST_F(PupilCardOfFiles, TheProgressIsToldAndCanStopTheReading) {
    QList<std::pair<int, int>> told;
    const PupilCard card = PupilCard::of(files(), [&](int done, int total) {
        told.append({done, total});
        return done < 2;
    });
    EXPECT_TRUE(card.stopped);
    EXPECT_EQ(card.results.size(), 2u);
    EXPECT_EQ(told, (QList<std::pair<int, int>>{{1, 5}, {2, 5}}));
}

TEST(PupilCard, TrendIsTheLeastSquaresSlopeOverThePlaces) {
    const struct {
        std::vector<double> percents;
        std::optional<double> trend;
    } cases[] = {
        {{}, std::nullopt},
        {{40, 90}, std::nullopt}, // two points always lie on a line
        {{10, 20, 30}, 10.0},
        {{30, 20, 10}, -10.0},
        {{50, 50, 50}, 0.0},
        // Places about 2.5: (−1.5·60 − 0.5·40 + 0.5·80 + 1.5·70)/5 = 35/5.
        {{60, 40, 80, 70}, 7.0},
        // Halves away from zero: 0.125 and −0.125 a result.
        {{0, 0.125, 0.25}, 0.13},
        {{0.25, 0.125, 0}, -0.13},
        // (−50 + 49.998)/2 = −0.001: no change, not "−0".
        {{50, 50.5, 49.998}, 0.0},
    };
    for (const auto& c : cases) {
        const std::optional<double> trend = PupilCard::trendOf(c.percents);
        EXPECT_EQ(trend, c.trend) << c.percents.size();
        if (trend && *trend == 0) {
            EXPECT_FALSE(std::signbit(*trend));
        }
    }
}
