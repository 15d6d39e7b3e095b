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

QStringList students(const ShownCatalogue& shown) {
    QStringList names;
    for (int row = 0; row < shown.rowCount(); ++row)
        names.append(ansiToWide(shown.record(row).FIO));
    return names;
}

QString selected(const ShownCatalogue& shown) {
    return ansiToWide(shown.record(shown.selectedRow()).FIO);
}

ShownCatalogue::Filter classFilter(const char* cls, const char16_t* letter = u"Все") {
    return {cls, wideToAnsi(QStringView(letter)), wideToAnsi(u"Все"), wideToAnsi(u"Все")};
}

} // namespace

TEST(ShownCatalogue, TheSelectedResultFollowsEveryChange) {
    ShownCatalogue shown;
    int changes = 0;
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

    const struct {
        const char* what;
        std::function<void()> act;
        QStringList rows;
        const char* selected;
    } steps[] = {
        {"oldest first",
         [&] {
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
    EXPECT_EQ(changes, 6); // the user's choices change no row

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
    read.AddTWorkFilesRecFields("9", wideToAnsi(u"А"), wideToAnsi(u"Физика"), {}, {}, {},
                                wideToAnsi(u"Борисов Олег"), 5, 46004, QStringLiteral("d"));
    EXPECT_FALSE(shown.replace(read, true));
    EXPECT_EQ(students(shown), (QStringList{"Иванов Кирилл", "Борисов Олег"}));
    EXPECT_EQ(shown.choices().classes.selectedText(), QStringLiteral("9"));
    EXPECT_EQ(shown.choices().subjects.selectedText(), QStringLiteral("Физика"));

    // Physics gone from the folder altogether: that choice passes all.
    for (int i = 0; i < read.Count(); ++i)
        read.SetMySubject(i, wideToAnsi(u"Астрономия"));
    EXPECT_FALSE(shown.replace(read, true));
    EXPECT_EQ(shown.choices().subjects.selectedIndex(), 0);
    EXPECT_EQ(shown.choices().classes.selectedText(), QStringLiteral("9"));
    EXPECT_EQ(shown.sort(), (Sort{Key::FIO, Order::Down}));
    EXPECT_EQ(students(shown), (QStringList{"Иванов Кирилл", "Борисов Олег", "Агеева Анна"}));
    EXPECT_EQ(selected(shown), QStringLiteral("Иванов Кирилл"));

    // The selected result's file gone: the first row, and it says so.
    read.Del(read.GetNumByFN(QStringLiteral("a")));
    EXPECT_TRUE(shown.replace(read, true));
    EXPECT_EQ(selected(shown), QStringLiteral("Борисов Олег"));
}
