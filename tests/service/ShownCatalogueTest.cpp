/*
 * Checks that ShownCatalogue keeps rows, selection, filter and sort in step as the list beneath
 * them changes. The tests fill it through replace, then filter, sort, select or remove, and read
 * the outcome back through its rows. The second argument of replace decides what survives: true
 * updates the list in place and keeps the view where its choices are still offered, false starts
 * the view anew apart from the lesson types. Steps within a test build on one another, so their
 * order matters.
 */
#include "service/ShownCatalogue.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Sort = ShownCatalogue::Sort;
using Key = ShownCatalogue::SortKey;
using Order = ShownCatalogue::Order;

// Three results, newest first: Агеева (9Б, chemistry), Иванов (9А,
// physics), Петров (10А, physics).
TWorkFilesListKind threeResults() {
    // Added neither by date nor by name, so the rows a test expects must come from the sort.
    // Newest first (46005, 46003, 46000) happens to be alphabetical as well; oldest first is the
    // order that differs.
    TWorkFilesListKind catalogue;
    const auto add = [&](const char16_t* fio, const char* cls, const char16_t* letter,
                         const char16_t* subject, double date, const char* fn) {
        catalogue.AddTWorkFilesRecFields(
            cls, wideToAnsi(QStringView(letter)), wideToAnsi(QStringView(subject)), {}, {}, {},
            wideToAnsi(QStringView(fio)), 4, date, QString::fromLatin1(fn));
    };
    add(u"Петров Глеб", "10", u"А", u"Физика", 46000, "c");
    add(u"Агеева Анна", "9", u"Б", u"Химия", 46005, "b");
    add(u"Иванов Кирилл", "9", u"А", u"Физика", 46003, "a");
    return catalogue;
}

// Takes the rows as shown, after filter and sort, not the catalogue's own order.
QStringList students(const ShownCatalogue& shown) {
    QStringList names;
    for (int row = 0; row < shown.rowCount(); ++row)
        names.append(ansiToWide(shown.record(row).FIO));
    return names;
}

// Needs a selected row: for an empty list selectedRow is -1, which the test below checks directly.
QString selected(const ShownCatalogue& shown) {
    return ansiToWide(shown.record(shown.selectedRow()).FIO);
}

// "Все" is the choice that passes everything, so by default just the class narrows the rows.
ShownCatalogue::Filter classFilter(const char* cls, const char16_t* letter = u"Все") {
    return {cls, wideToAnsi(QStringView(letter)), wideToAnsi(u"Все"), wideToAnsi(u"Все")};
}

} // namespace

TEST(ShownCatalogue, TheSelectedResultFollowsEveryChange) {
    ShownCatalogue shown;
    int changes = 0;
    // True from aboutToChange until changed. The two signals must come strictly in pairs: a second
    // aboutToChange before changed, or a changed on its own, fails the test.
    bool between = false;
    QObject::connect(&shown, &ShownCatalogue::aboutToChange, [&] {
        EXPECT_FALSE(between);
        between = true;
    });
    QObject::connect(&shown, &ShownCatalogue::changed, [&] {
        EXPECT_TRUE(between);
        between = false;
        ++changes;
    });
    shown.replace(threeResults(), false);
    ASSERT_EQ(students(shown), (QStringList{"Агеева Анна", "Иванов Кирилл", "Петров Глеб"}));
    EXPECT_EQ(selected(shown), QStringLiteral("Агеева Анна"));

    // Each step starts from the state the one before it left. The selection belongs to a result
    // and not to a row: Иванов stays selected at row 1 through the class filter, though the rows
    // around him change. Row 7 does not exist, and choosing it leaves the selection alone.
    const struct {
        const char* what;
        std::function<void()> act;
        QStringList rows;
        const char* selected;
    } steps[] = {
        {"oldest first",
         [&] {
             // Агеева moves from row 0 to row 2, and the selection moves with her.
             shown.setSort({Key::MyDateTime, Order::Up});
         },
         {"Петров Глеб", "Иванов Кирилл", "Агеева Анна"},
         "Агеева Анна"},
        {"the user's choice",
         [&] { shown.select(1); },
         {"Петров Глеб", "Иванов Кирилл", "Агеева Анна"},
         "Иванов Кирилл"},
        {"a row the list lacks",
         [&] { shown.select(7); },
         {"Петров Глеб", "Иванов Кирилл", "Агеева Анна"},
         "Иванов Кирилл"},
        {"a filter sorts by student",
         [&] { shown.setFilter(classFilter("9")); },
         {"Агеева Анна", "Иванов Кирилл"},
         "Иванов Кирилл"},
        {"a filter that drops it selects the first row",
         [&] { shown.setFilter(classFilter("9", u"Б")); },
         {"Агеева Анна"},
         "Агеева Анна"},
        {"read anew",
         [&] { shown.replace(threeResults(), false); },
         {"Агеева Анна", "Иванов Кирилл", "Петров Глеб"},
         "Агеева Анна"},
        {"deleted: the row of its number",
         [&] { shown.remove(QStringLiteral("b")); },
         {"Иванов Кирилл", "Петров Глеб"},
         "Иванов Кирилл"},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(students(shown), step.rows) << step.what;
        EXPECT_EQ(selected(shown), QString::fromUtf8(step.selected)) << step.what;
    }
    // The first replace, the sort, two filters, the second replace and the removal; the two calls
    // of select add nothing.
    EXPECT_EQ(changes, 6); // the user's choices change no row

    // Петров is at row 1. With him gone no row has that number, so the selection falls back to row
    // 0; with the list empty it becomes -1.
    shown.select(1);
    shown.remove(QStringLiteral("c")); // the last row: the one before it
    EXPECT_EQ(selected(shown), QStringLiteral("Иванов Кирилл"));
    shown.remove(QStringLiteral("a"));
    EXPECT_EQ(shown.selectedRow(), -1);
    EXPECT_EQ(shown.rowCount(), 0);
}

TEST(ShownCatalogue, AListUpdatedInPlaceKeepsItsViewWhereTheChoicesRemain) {
    ShownCatalogue shown;
    shown.replace(threeResults(), false);
    ShownCatalogue::Filter filter = classFilter("9");
    filter.MySubject = wideToAnsi(u"Физика");
    shown.setFilter(filter);
    shown.setSort({Key::FIO, Order::Down});
    ASSERT_EQ(students(shown), QStringList{"Иванов Кирилл"});

    // A pupil of class 9 arrives with physics: filter and sort stay.
    TWorkFilesListKind read = threeResults();
    // He passes both choices, and the descending sort puts him below Иванов.
    read.AddTWorkFilesRecFields("9", wideToAnsi(u"А"), wideToAnsi(u"Физика"), {}, {}, {},
                                wideToAnsi(u"Борисов Олег"), 5, 46004, QStringLiteral("d"));
    // False, as the selected result is still there; replace returns true when it had to select
    // another.
    EXPECT_FALSE(shown.replace(read, true));
    EXPECT_EQ(students(shown), (QStringList{"Иванов Кирилл", "Борисов Олег"}));
    EXPECT_EQ(shown.choices().classes.selectedText(), QStringLiteral("9"));
    EXPECT_EQ(shown.choices().subjects.selectedText(), QStringLiteral("Физика"));

    // Physics gone from the folder altogether: that choice passes all.
    for (int i = 0; i < read.Count(); ++i)
        read.SetMySubject(i, wideToAnsi(u"Астрономия"));
    EXPECT_FALSE(shown.replace(read, true));
    // Index 0 is the choice that passes all. Only the subject falls back to it: class 9 is still
    // offered and still keeps Петров of class 10 out.
    EXPECT_EQ(shown.choices().subjects.selectedIndex(), 0);
    EXPECT_EQ(shown.choices().classes.selectedText(), QStringLiteral("9"));
    EXPECT_EQ(shown.sort(), (Sort{Key::FIO, Order::Down}));
    EXPECT_EQ(students(shown), (QStringList{"Иванов Кирилл", "Борисов Олег", "Агеева Анна"}));
    EXPECT_EQ(selected(shown), QStringLiteral("Иванов Кирилл"));

    // The selected result's file gone: the first row, and it says so.
    read.Del(read.GetNumByFN(QStringLiteral("a")));
    EXPECT_TRUE(shown.replace(read, true));
    // The filter and sort still hold, so the first row is Борисов, ahead of Агеева.
    EXPECT_EQ(selected(shown), QStringLiteral("Борисов Олег"));
}

namespace {

// Four results of two lessons of physics and one of chemistry, each of its
// lesson type: Иванов a test paper, Петров and Агеева training, Сидоров a
// quiz.
TWorkFilesListKind typedResults() {
    // The type numbers behind the filters tested below: 3 is a test paper, 2 a quiz, and both 0
    // and 1 are training.
    TWorkFilesListKind catalogue;
    const auto add = [&](const char16_t* fio, const char16_t* subject, const char16_t* theme,
                         const char16_t* lesson, qint32 type) {
        TWorkFilesRec r;
        r.MyClass = "9";
        r.MySubject = wideToAnsi(QStringView(subject));
        r.MyTheme = wideToAnsi(QStringView(theme));
        r.MySubTheme = wideToAnsi(QStringView(lesson));
        r.FIO = wideToAnsi(QStringView(fio));
        r.MyLessonType = type;
        // The student's name serves as the file name too, which gives each record a different one.
        r.FN = QStringView(fio).toString();
        catalogue.AddTWorkFilesRec(r);
    };
    add(u"Иванов", u"Физика", u"Механика", u"Законы Ньютона", 3);
    add(u"Петров", u"Физика", u"Механика", u"Законы Ньютона", 0);
    add(u"Сидоров", u"Физика", u"Оптика", u"Линзы", 2);
    add(u"Агеева", u"Химия", u"Повторение", u"Итоговый тест", 1);
    return catalogue;
}

// Class and letter stay as Filter sets them, which lets all four records through.
ShownCatalogue::Filter lessonFilter(const char16_t* subject, LessonTypes types,
                                    std::optional<LessonChoices::Lesson> lesson = {}) {
    ShownCatalogue::Filter filter;
    filter.MySubject = wideToAnsi(QStringView(subject));
    filter.lesson = std::move(lesson);
    filter.types = types;
    return filter;
}

// A lesson is named by its theme and its title, without the subject. The subject has to be chosen
// in the filter beside it, or the lesson is dropped.
const LessonChoices::Lesson kNewton{wideToAnsi(u"Механика"), wideToAnsi(u"Законы Ньютона")};

} // namespace

TEST(ShownCatalogue, LessonAndLessonTypeNarrowTheRows) {
    ShownCatalogue shown;
    shown.replace(typedResults(), false);
    // lessonStays tells whether filter() still holds the lesson after setFilter. It is dropped,
    // not matched against nothing: with chemistry chosen, the lesson of physics gives way and
    // Агеева is shown instead of an empty list.
    const struct {
        const char* what;
        ShownCatalogue::Filter filter;
        QStringList rows;
        bool lessonStays;
    } cases[] = {
        {"test papers", lessonFilter(u"Все", LessonTypes::testPapers()), {"Иванов"}, false},
        {"quizzes", lessonFilter(u"Все", LessonTypes::quizzes()), {"Сидоров"}, false},
        {"training, both kinds",
         lessonFilter(u"Все", LessonTypes::training()),
         {"Агеева", "Петров"},
         false},
        {"a lesson",
         lessonFilter(u"Физика", LessonTypes::all(), kNewton),
         {"Иванов", "Петров"},
         true},
        {"a lesson's training",
         lessonFilter(u"Физика", LessonTypes::training(), kNewton),
         {"Петров"},
         true},
        {"a lesson without its subject passes every lesson",
         lessonFilter(u"Все", LessonTypes::all(), kNewton),
         {"Агеева", "Иванов", "Петров", "Сидоров"},
         false},
        {"a lesson of another subject too",
         lessonFilter(u"Химия", LessonTypes::all(), kNewton),
         {"Агеева"},
         false},
    };
    for (const auto& c : cases) {
        // Replaces the whole filter, so no case inherits a choice from the one before.
        shown.setFilter(c.filter);
        EXPECT_EQ(students(shown), c.rows) << c.what;
        EXPECT_EQ(shown.filter().lesson.has_value(), c.lessonStays) << c.what;
        // Item 0 passes every lesson; Законы Ньютона comes next, as the first lesson offered for
        // physics.
        EXPECT_EQ(shown.choices().lessons.list.selectedIndex(), c.lessonStays ? 1 : 0) << c.what;
    }
}

TEST(ShownCatalogue, AReadingAnewKeepsTheLessonTypesAndDropsTheLesson) {
    ShownCatalogue shown;
    shown.replace(typedResults(), false);
    shown.setFilter(lessonFilter(u"Физика", LessonTypes::training(), kNewton));

    // In place, the lesson still offered stays.
    shown.replace(typedResults(), true);
    EXPECT_EQ(students(shown), QStringList{"Петров"});
    EXPECT_EQ(shown.filter().lesson, kNewton);

    // Read whole: the choices of the catalogue pass all, the types stay as
    // the dates do.
    shown.replace(typedResults(), false);
    // With the subject back to all, the training in chemistry (Агеева, type 1) joins that in
    // physics (Петров, type 0), while the test paper and the quiz stay out.
    EXPECT_EQ(students(shown), (QStringList{"Агеева", "Петров"}));
    EXPECT_EQ(shown.filter().lesson, std::nullopt);
    EXPECT_EQ(shown.filter().types, LessonTypes::training());
    // Lessons are offered only for a chosen subject, so just the item that passes all is left.
    EXPECT_EQ(shown.choices().lessons.list.items(), QStringList{"Все"});
}
