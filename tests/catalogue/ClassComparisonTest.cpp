#include "catalogue/ClassComparison.h"
#include "catalogue/TWorkFilesListKind.h"
#include "formats/TRezultListsKind.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numeric>
#include <tuple>

namespace {

struct Sitting {
    const char16_t* myClass;
    const char16_t* letter;
    const char16_t* fio;
    qint32 mark;
    const char* when;  // the date-time a testing station writes
    QList<bool> right; // row i asks "Вопрос i+1", of weight 1
};

// Worked out by hand, the last attempt of each pupil counting:
//   8А  Аня 5 (both right), Боря 4 (his retake: Q1 only; at first 2, none),
//       Вика 0, unmarked (Q2 only): 3 results, mean mark 9/3 = 3.00,
//       percents 100, 50, 50: 66.7; of the two marked 1–5 both pass and
//       are good: 100, 100, СОУ (100 + 64)/2 = 82.0; Q1 2/3, Q2 2/3: 66.7.
//   8Б  Гоша 3 (Q1 only): 1 result, 3.00, 50.0; 100, 0, 36.0; Q1 100, Q2 0.
//   10А Даша 1 (none of three): 1.00, 0.0; 0, 0, 7.0; Q1, Q2, Q3 all 0.
//   All 5 results, marks 5 4 0 3 1: 13/5 = 2.60; percents 100 50 50 50 0:
//       50.0; four marked 1–5: success 3/4 = 75.0, quality 2/4 = 50.0, СОУ
//       (100 + 64 + 36 + 7)/4 = 51.75: 51.8; Q1 3/5 = 60.0, Q2 2/5 = 40.0,
//       Q3 0/1 = 0.0.
// Class by class in their order, each oldest first.
const Sitting kSittings[] = {
    {u"8", u"А", u"Аня", 5, "10.12.2026 9:00:00", {true, true}},
    {u"8", u"А", u"Боря", 2, "10.12.2026 9:05:00", {false, false}},
    {u"8", u"А", u"Вика", 0, "10.12.2026 9:10:00", {false, true}},
    {u"8", u"А", u"Боря", 4, "11.12.2026 9:00:00", {true, false}},
    {u"8", u"Б", u"Гоша", 3, "10.12.2026 10:00:00", {true, false}},
    {u"10", u"А", u"Даша", 1, "10.12.2026 11:00:00", {false, false, false}},
};

TRezultListsKind resultOf(const Sitting& s) {
    TRezultListsKind r;
    r.setMyClass(wideToAnsi(QStringView(s.myClass)));
    r.setMyClassLitera(wideToAnsi(QStringView(s.letter)));
    r.setMySubject(wideToAnsi(u"Алгебра"));
    r.setMyTheme(wideToAnsi(u"Уравнения"));
    r.setMySubTheme(wideToAnsi(u"Квадратные уравнения"));
    r.setFIO(wideToAnsi(QStringView(s.fio)));
    r.setMyTestDateTime(s.when);
    r.setResScore(s.mark);
    for (int i = 0; i < s.right.size(); ++i)
        r.ResultTable.AddTResultRecFields(
            i + 1, 0, wideToAnsi(QStringLiteral("Вопрос %1").arg(i + 1)), {}, {}, {}, 1, 1, 30, {},
            s.right[i] ? "ok" : "no", "ok", 1, s.right[i]);
    return r;
}

// Sitting N's file: cN/r.rsl.
QString fileOf(size_t number) { return QStringLiteral("c%1/r.rsl").arg(number); }

// The sittings' results class by class, as the classes' files read.
std::vector<ClassComparison::ClassResults> classResults() {
    std::vector<ClassComparison::ClassResults> classes;
    for (size_t number = 0; number < std::size(kSittings); ++number) {
        const Sitting& s = kSittings[number];
        const AnsiString myClass = wideToAnsi(QStringView(s.myClass));
        const AnsiString letter = wideToAnsi(QStringView(s.letter));
        if (classes.empty() || classes.back().MyClass != myClass ||
            classes.back().MyClassLitera != letter)
            classes.push_back({myClass, letter, {}});
        classes.back().results.push_back({fileOf(number), resultOf(s)});
    }
    return classes;
}

ClassComparison compare(Attempts counting = Attempts::Last) {
    return ClassComparison::ofResults(classResults(), counting);
}

// The sittings written in the reverse of their order, each in a folder of
// its own, and scanned.
class ClassComparisonOfFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        for (size_t number = std::size(kSittings); number-- > 0;) {
            const QString file = dir.filePath(fileOf(number));
            QDir().mkpath(QFileInfo(file).path());
            resultOf(kSittings[number]).SaveToFile(file);
        }
        catalogue.SearchRSLByPath(dir.path());
        ASSERT_EQ(catalogue.Count(), int(std::size(kSittings)));
        records.resize(size_t(catalogue.Count()));
        std::iota(records.begin(), records.end(), 0);
    }

    std::vector<ClassComparison::ClassFiles> classFiles() const {
        return ClassComparison::classFiles(catalogue, records, 0);
    }

    QTemporaryDir dir;
    TWorkFilesListKind catalogue;
    std::vector<int> records;
};

std::vector<double> facilities(const ClassComparison::Group& group) {
    std::vector<double> out;
    for (const ClassComparison::Question& q : group.questions)
        out.push_back(q.facility);
    return out;
}

} // namespace

TEST(ClassComparison, FiguresOfEachClassAndOfAllAsWorkedOutByHand) {
    using O = std::optional<double>;
    const ClassComparison c = compare();
    const struct {
        QString name;
        int results;
        O meanMark, meanPercent, success, quality, sou;
        std::vector<double> facility;
    } expected[] = {
        {"8А", 3, 3.0, 66.7, 100.0, 100.0, 82.0, {66.7, 66.7}},
        {"8Б", 1, 3.0, 50.0, 100.0, 0.0, 36.0, {100.0, 0.0}},
        {"10А", 1, 1.0, 0.0, 0.0, 0.0, 7.0, {0.0, 0.0, 0.0}},
        {"Все", 5, 2.6, 50.0, 75.0, 50.0, 51.8, {60.0, 40.0, 0.0}},
    };
    ASSERT_EQ(c.classes.size(), 3u);
    for (size_t i = 0; i < std::size(expected); ++i) {
        const auto& e = expected[i];
        const ClassComparison::Group& g = i < c.classes.size() ? c.classes[i] : c.all;
        SCOPED_TRACE(e.name.toStdString());
        EXPECT_EQ(ClassComparison::groupName(g), e.name);
        EXPECT_EQ(g.figures.results, e.results);
        EXPECT_EQ(g.figures.meanMark, e.meanMark);
        EXPECT_EQ(g.figures.meanPercent, e.meanPercent);
        EXPECT_EQ(g.figures.success, e.success);
        EXPECT_EQ(g.figures.quality, e.quality);
        EXPECT_EQ(g.figures.sou, e.sou);
        EXPECT_EQ(facilities(g), e.facility);
    }
    EXPECT_EQ(c.all.marks, (std::map<int, int>{{0, 1}, {1, 1}, {3, 1}, {4, 1}, {5, 1}}));
    // Q3 was asked only in 10А: the other classes have no figure for it.
    const ClassComparison::Question& q3 = c.all.questions.back();
    EXPECT_EQ(q3.TestID, 3);
    EXPECT_FALSE(ClassComparison::facilityOf(c.classes[0], q3));
    EXPECT_EQ(ClassComparison::facilityOf(c.classes[2], q3), 0.0);
    EXPECT_FALSE(c.stopped);
    // Results that name no class are not taken for all of them.
    EXPECT_EQ(ClassComparison::groupName({}), QStringLiteral("без класса"));
}

// Every attempt counting, Боря's first try (2, nothing right) joins 8А:
// mean mark (5 + 2 + 4 + 0)/4 = 2.75, Q1 2/4 = 50.0.
TEST(ClassComparison, TheAttemptsChoiceDecidesWhichResultsCount) {
    const ClassComparison c = compare(Attempts::All);
    ASSERT_FALSE(c.classes.empty());
    EXPECT_EQ(c.counting, Attempts::All);
    EXPECT_EQ(c.classes[0].figures.results, 4);
    EXPECT_EQ(c.classes[0].figures.meanMark, 2.75);
    EXPECT_EQ(c.classes[0].questions.front().facility, 50.0);
    EXPECT_EQ(c.all.figures.results, 6);
}

// A class without results is left out; the others stand.
TEST(ClassComparison, AClassWithoutResultsIsLeftOut) {
    std::vector<ClassComparison::ClassResults> classes = classResults();
    classes[1].results.clear();
    const ClassComparison c = ClassComparison::ofResults(classes);
    ASSERT_EQ(c.classes.size(), 2u);
    EXPECT_EQ(ClassComparison::groupName(c.classes[1]), QStringLiteral("10А"));
    EXPECT_EQ(c.all.figures.results, 4);
}

// Class by class by number, each oldest first, whatever order the files
// were written in; read, they make the figures of their results.
TEST_F(ClassComparisonOfFiles, TheClassesFilesReadMakeTheFiguresOfTheirResults) {
    const std::vector<ClassComparison::ClassFiles> classes = classFiles();
    QStringList order;
    for (const ClassComparison::ClassFiles& c : classes)
        for (const QString& file : c.files)
            order.append(ansiToWide(c.MyClass + c.MyClassLitera) + u' ' +
                         file.section(u'/', -2, -2));
    EXPECT_EQ(order, (QStringList{"8А c0", "8А c1", "8А c2", "8А c3", "8Б c4", "10А c5"}));
    for (const Attempts counting : {Attempts::All, Attempts::Last}) {
        const ClassComparison read = ClassComparison::of(classes, counting);
        const ClassComparison inMemory = compare(counting);
        EXPECT_EQ(read.counting, counting);
        ASSERT_EQ(read.classes.size(), inMemory.classes.size());
        for (size_t i = 0; i < read.classes.size(); ++i) {
            EXPECT_EQ(ClassComparison::groupName(read.classes[i]),
                      ClassComparison::groupName(inMemory.classes[i]));
            const SchoolFigures& r = read.classes[i].figures;
            const SchoolFigures& m = inMemory.classes[i].figures;
            EXPECT_EQ(std::tie(r.results, r.meanMark, r.meanPercent, r.sou),
                      std::tie(m.results, m.meanMark, m.meanPercent, m.sou));
            EXPECT_EQ(facilities(read.classes[i]), facilities(inMemory.classes[i]));
        }
        EXPECT_EQ(read.all.marks, inMemory.all.marks);
        EXPECT_TRUE(read.unreadable.isEmpty());
        EXPECT_FALSE(read.stopped);
    }
}

TEST_F(ClassComparisonOfFiles, AStopLeavesItIncompleteAndUnreadableFilesAreNamed) {
    const auto classes = classFiles();
    int told = 0;
    const ClassComparison stopped =
        ClassComparison::of(classes, Attempts::Last, [&](int done, int total) {
            told = done;
            EXPECT_EQ(total, 6);
            return done < 4;
        });
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(told, 4);

    // 8Б's only result gone: the class drops out, the rest stand.
    ASSERT_EQ(classes[1].files.size(), 1);
    ASSERT_TRUE(QFile::remove(classes[1].files.front()));
    const ClassComparison c = ClassComparison::of(classes);
    EXPECT_EQ(c.unreadable, classes[1].files);
    ASSERT_EQ(c.classes.size(), 2u);
    EXPECT_EQ(ClassComparison::groupName(c.classes[1]), QStringLiteral("10А"));
    EXPECT_EQ(c.all.figures.results, 4);
}
