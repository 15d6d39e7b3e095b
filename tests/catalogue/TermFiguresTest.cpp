/*
 * Checks the figures of a term worked out from a small fixed catalogue: by class and subject, by
 * parallel, by subject for the school, and in total. kSittings becomes records through
 * catalogue(), passing() picks the indexes whose lesson type counts, and term() hands both to
 * TermFigures::of with the choice of attempts and, where given, the class lists. line() turns a
 * result row into one text, so a whole table is compared at once. Class lists are files in the
 * fixture's folder and must be written before ClassFolder reads it.
 */
#include "catalogue/TermFigures.h"
#include "catalogue/LessonTypes.h"
#include "formats/TMyClassTableKind.h"

#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

AnsiString a(const char16_t* text) { return wideToAnsi(QStringView(text)); }

struct Sitting {
    const char16_t* letter;
    const char* myClass;
    const char16_t* fio;
    int lesson; // into kLessons
    int mark;
    int day;
};

struct Lesson {
    const char16_t* subject;
    const char16_t* title;
    qint32 type;
};

// Sittings refer to these by position, so a new lesson belongs at the end. Type 0 is left out by
// the "2,3" that term() passes.
const Lesson kLessons[] = {
    {u"Алгебра", u"Дроби", 3},
    {u"Алгебра", u"Степени", 2},
    {u"Алгебра", u"Тренировка", 0},
    {u"Физика", u"Сила", 3},
};

// Worked by hand below: 8А and 8Б of one parallel, a retake, a mark 0, a
// training test, and 10А whose list spells a name with "е" for "ё".
const Sitting kSittings[] = {
    {u"А", "8", u"Авдеев Лев", 0, 5, 1}, {u"А", "8", u"Белова Ева", 0, 2, 1},
    {u"А", "8", u"Белова Ева", 0, 4, 3}, {u"А", "8", u"Авдеев Лев", 1, 4, 4},
    {u"А", "8", u"Белова Ева", 1, 0, 4}, {u"А", "8", u"Авдеев Лев", 2, 2, 5},
    {u"Б", "8", u"Громов Ян", 0, 3, 2},  {u"Б", "8", u"Громов Ян", 3, 5, 2},
    {u"А", "10", u"Дёмина Ия", 3, 4, 6},
};

TWorkFilesList catalogue() {
    TWorkFilesList list;
    int n = 0;
    for (const Sitting& s : kSittings) {
        const Lesson& lesson = kLessons[s.lesson];
        TWorkFilesRec r;
        r.MyClass = s.myClass;
        r.MyClassLitera = a(s.letter);
        r.MySubject = a(lesson.subject);
        r.MyTheme = a(u"Раздел");
        r.MySubTheme = a(lesson.title);
        r.MyLessonType = lesson.type;
        r.FIO = a(s.fio);
        r.ResScore = s.mark;
        // Later days give later dates, which decides first and last attempts: Белова's two tries
        // at "Дроби" are rows 1 and 2, of days 1 and 3.
        r.MyDateTime = 46000 + s.day;
        r.FN = QStringLiteral("/r/%1.rsl").arg(n++);
        list.AddTWorkFilesRec(std::move(r));
    }
    return list;
}

// Returns positions in the list, not copies. Of the nine records only row 5, the training test, is
// dropped.
std::vector<int> passing(const TWorkFilesList& list, const LessonTypes& types) {
    std::vector<int> chosen;
    for (int i = 0; i < list.Count(); ++i)
        if (types.passes(list.aTWorkFilesRec()[size_t(i)].MyLessonType))
            chosen.push_back(i);
    return chosen;
}

// A row as a line to compare: names, lessons, wrote, results, mean mark,
// success, quality, sou, listed, missed ("-" for none).
QString line(const TermFigures::Row& r) {
    // Prints the numbers without rounding to places, so the expected 3.57 and 83.3 also show that
    // the figures arrive already rounded.
    const auto opt = [](const auto& v) { return v ? QString::number(*v) : QStringLiteral("-"); };
    // Subject rows have no class and the total has no subject either, which would leave spaces in
    // front; trimming removes them.
    return QStringList{ansiToWide(r.MyClass + r.MyClassLitera),
                       ansiToWide(r.MySubject),
                       QString::number(r.lessons),
                       QString::number(r.wrote),
                       QString::number(r.figures.results),
                       opt(r.figures.meanMark),
                       opt(r.figures.success),
                       opt(r.figures.quality),
                       opt(r.figures.sou),
                       opt(r.listed),
                       opt(r.missed)}
        .join(u' ')
        .trimmed();
}

QStringList lines(const std::vector<TermFigures::Row>& rows) {
    QStringList out;
    for (const TermFigures::Row& r : rows)
        out.append(line(r));
    return out;
}

class TermFiguresTest : public ::testing::Test {
protected:
    // Names the file after the class, "8А.cls" for instance, and sets class and letter inside the
    // table as well.
    void writeList(const char* myClass, const char16_t* letter,
                   std::initializer_list<const char16_t*> pupils) {
        TMyClassTableKind table;
        table.MyClass = myClass;
        table.MyClassLitera = a(letter);
        for (const char16_t* pupil : pupils)
            table.AddTMyStudentRecFields(a(pupil), "1", {}, {}, {}, {}, 0);
        table.SaveToFile(dir.filePath(QString::fromUtf8(myClass) + QString::fromUtf16(letter) +
                                      QStringLiteral(".cls")));
    }

    // Without classes the listed and missed figures stay empty, and percentOf is given only where
    // the best attempt is wanted.
    TermFigures term(Attempts attempts, const ClassFolder* classes = nullptr,
                     std::function<std::optional<double>(int)> percentOf = {}) {
        TermFigures::Options options;
        options.attempts = attempts;
        options.classes = classes;
        options.percentOf = std::move(percentOf);
        return TermFigures::of(list, passing(list, *LessonTypes::parse(QStringLiteral("2,3"))),
                               options);
    }

    const TWorkFilesList list = catalogue();
    QTemporaryDir dir;
};

} // namespace

TEST_F(TermFiguresTest, LastAttemptsOfMarkedLessonsWithAClassListsAbsentee) {
    writeList("8", u"А", {u"Авдеев Лев", u"Белова Ева", u"Жуков Олег"});
    writeList("10", u"А", {u"Демина Ия"});
    const ClassFolder classes = ClassFolder::read(dir.path());
    const TermFigures t = term(Attempts::Last, &classes);
    // In 8А the marks are 5, 4, 4 and 0. The mean takes all four results, 13 / 4 = 3.25, while
    // success, quality and sou take the three marks above 0, so sou is (100 + 64 + 64) / 3 = 76.
    // Missed counts sittings, not pupils: Жуков alone makes 2.
    EXPECT_EQ(t.counting, Attempts::Last);
    // 8А: Белова's retake of "Дроби" (4) counts, her 0 counts as a result
    // but not among the marks; Жуков sat neither lesson.
    EXPECT_EQ(
        lines(t.rows),
        (QStringList{"8А Алгебра 2 2 4 3.25 100 100 76 3 2", "8Б Алгебра 1 1 1 3 100 0 36 - -",
                     "8Б Физика 1 1 1 5 100 100 100 - -", "10А Физика 1 1 1 4 100 100 64 1 0"}));
    // 8Б has no list, so its parallel has no listed or missed figures, though 8А's are known. The
    // same holds for both subjects and the total below.
    EXPECT_EQ(lines(t.parallels),
              (QStringList{"8 Алгебра 2 3 5 3.2 100 75 66 - -", "8 Физика 1 1 1 5 100 100 100 - -",
                           "10 Физика 1 1 1 4 100 100 64 1 0"}));
    EXPECT_EQ(lines(t.school),
              (QStringList{"Алгебра 2 3 5 3.2 100 75 66 - -", "Физика 1 2 2 4.5 100 100 82 - -"}));
    // Громов wrote two subjects and is one of the 4 who wrote. The mean is 25 / 7 = 3.57, and
    // quality is 5 of 6 marks, 83.3.
    EXPECT_EQ(line(t.total), QStringLiteral("3 4 7 3.57 100 83.3 71.3 - -"));
}

// With every class's list, the parallel, subject and total sum them: a
// class counted once in the total however many subjects it wrote.
TEST_F(TermFiguresTest, EveryClassListedSumsTheAbsentees) {
    writeList("8", u"А", {u"Авдеев Лев", u"Белова Ева", u"Жуков Олег"});
    writeList("8", u"Б", {u"Громов Ян", u"Ильин Ян"});
    writeList("10", u"А", {u"Демина Ия"});
    const ClassFolder classes = ClassFolder::read(dir.path());
    const TermFigures t = term(Attempts::Last, &classes);
    // Algebra in the parallel lists 3 + 2 pupils, and misses Жуков twice and Ильин once.
    EXPECT_EQ(lines(t.parallels),
              (QStringList{"8 Алгебра 2 3 5 3.2 100 75 66 5 3", "8 Физика 1 1 1 5 100 100 100 2 1",
                           "10 Физика 1 1 1 4 100 100 64 1 0"}));
    EXPECT_EQ(lines(t.school),
              (QStringList{"Алгебра 2 3 5 3.2 100 75 66 5 3", "Физика 1 2 2 4.5 100 100 82 3 1"}));
    // Listed is 3 + 2 + 1 = 6, with 8Б taken once although it has two rows; missed adds up over
    // the subjects, 3 + 1 = 4.
    EXPECT_EQ(line(t.total), QStringLiteral("3 4 7 3.57 100 83.3 71.3 6 4"));
}

TEST_F(TermFiguresTest, TheChoiceOfAttemptsPicksTheRetakesResult) {
    const QString eightA = QStringLiteral("8А Алгебра");
    // First: Белова's 2 on "Дроби"; all: both her attempts.
    EXPECT_EQ(line(term(Attempts::First).rows[0]),
              eightA + QStringLiteral(" 2 2 4 2.75 66.7 66.7 60 - -"));
    // Both of her attempts count, so there are five results: 15 / 5 = 3, and 3 of the 4 marks
    // above 0 pass, 75.
    EXPECT_EQ(line(term(Attempts::All).rows[0]), eightA + QStringLiteral(" 2 2 5 3 75 75 61 - -"));
    // Best: the earlier attempt has the higher percent; only the retaken
    // lesson's results are asked for theirs.
    QSet<int> asked;
    // The percent decides, not the mark: row 1 has 80 against 60 and wins with its 2 over the
    // later 4.
    const TermFigures best = term(Attempts::Best, nullptr, [&](int index) {
        asked.insert(index);
        return std::optional<double>(index == 1 ? 80 : 60);
    });
    EXPECT_EQ(line(best.rows[0]), eightA + QStringLiteral(" 2 2 4 2.75 66.7 66.7 60 - -"));
    EXPECT_EQ(asked, (QSet<int>{1, 2}));
}

// An empty choice still gives a total, with 0 results and no mean mark rather than a mean of 0.
TEST_F(TermFiguresTest, NoRecordsNoRows) {
    TermFigures::Options options;
    const TermFigures t = TermFigures::of(list, {}, options);
    EXPECT_TRUE(t.rows.empty() && t.parallels.empty() && t.school.empty());
    EXPECT_EQ(t.total.figures.results, 0);
    EXPECT_FALSE(t.total.figures.meanMark);
}
