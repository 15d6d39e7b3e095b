#include "catalogue/Journal.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

AnsiString a(QStringView text) { return wideToAnsi(text); }

struct Row {
    const char16_t* letter;
    const char16_t* fio;
    const char16_t* subject;
    const char16_t* lesson;
    qint32 mark;
    double when;
};

// Class 9; the section follows the subject.
TWorkFilesList catalogueOf(std::initializer_list<Row> rows) {
    TWorkFilesList list;
    int n = 0;
    for (const Row& r : rows)
        list.AddTWorkFilesRecFields("9", a(r.letter), a(r.subject), a(r.subject) + "-section",
                                    a(r.lesson), QStringLiteral("v1"), a(r.fio), r.mark, r.when,
                                    QStringLiteral("/r/%1.rsl").arg(n++));
    return list;
}

std::vector<int> all(const TWorkFilesList& list) {
    std::vector<int> indexes(size_t(list.Count()));
    std::iota(indexes.begin(), indexes.end(), 0);
    return indexes;
}

QStringList names(const Journal& journal) {
    QStringList out;
    for (const Journal::Student& s : journal.students())
        out.append(ansiToWide(s.FIO));
    return out;
}

QStringList lessons(const Journal& journal) {
    QStringList out;
    for (const Journal::Lesson& l : journal.lessons())
        out.append(ansiToWide(l.MySubTheme));
    return out;
}

const TWorkFilesList kCatalogue = catalogueOf({
    {u"А", u"Иванов Пётр", u"Физика", u"Скорость", 4, 10},
    {u"А", u"Иванов Пётр", u"Физика", u"Скорость", 5, 12}, // a second attempt
    {u"А", u"Иванов Пётр", u"Физика", u"Сила", 3, 11},
    {u"А", u"Ёлкина Анна", u"Физика", u"Скорость", 5, 9},
    {u"А", u"Егоров Иван", u"Физика", u"Сила", 2, 11},
    {u"Б", u"Абрамов Олег", u"Физика", u"Сила", 4, 13},
    {u"А", u"Иванов Пётр", u"Алгебра", u"Дроби", 3, 9}, // first on the same day as Скорость
});

} // namespace

TEST(Journal, StudentsAgainstLessonsWithTheirMarksAndMeans) {
    const Journal journal = Journal::of(kCatalogue, all(kCatalogue));
    // Ё sorts with Е; lessons by their first result, a tie by the texts.
    EXPECT_EQ(names(journal),
              (QStringList{"Абрамов Олег", "Егоров Иван", "Ёлкина Анна", "Иванов Пётр"}));
    EXPECT_EQ(lessons(journal), (QStringList{"Дроби", "Скорость", "Сила"}));
    EXPECT_EQ(journal.lessons()[1].first, 9);
    EXPECT_TRUE(journal.manyClasses());

    const int ivanov = 3;
    EXPECT_EQ(journal.marks(ivanov, 1), (QList<int>{4, 5})); // oldest first
    EXPECT_EQ(journal.marks(ivanov, 2), (QList<int>{3}));
    EXPECT_EQ(journal.marks(ivanov, 0), (QList<int>{3}));
    EXPECT_EQ(journal.marks(0, 1), QList<int>());    // Абрамов had no Скорость
    EXPECT_EQ(journal.results(ivanov, 1).last(), 1); // the latest, for a double-click
    EXPECT_EQ(journal.students()[ivanov].count, 4);
    EXPECT_DOUBLE_EQ(*journal.students()[ivanov].mean, 15.0 / 4);
    EXPECT_DOUBLE_EQ(*journal.students()[1].mean, 2);
    EXPECT_DOUBLE_EQ(*journal.lessonMean(1), 4.67); // 14 / 3, to the hundredth
    EXPECT_DOUBLE_EQ(*journal.lessonMean(2), 3);
}

TEST(Journal, FollowsTheRecordsItIsGiven) {
    // Class 9Б left out by a filter: one class, and Абрамов's lesson mean goes.
    const Journal journal = Journal::of(kCatalogue, {4, 2, 0});
    EXPECT_FALSE(journal.manyClasses());
    EXPECT_EQ(names(journal), (QStringList{"Егоров Иван", "Иванов Пётр"}));
    EXPECT_EQ(lessons(journal), (QStringList{"Скорость", "Сила"}));
    EXPECT_DOUBLE_EQ(*journal.lessonMean(1), 2.5);

    const Journal empty = Journal::of(kCatalogue, {});
    EXPECT_TRUE(empty.students().empty());
    EXPECT_TRUE(empty.lessons().empty());
    EXPECT_FALSE(empty.manyClasses());
}
