/*
 * Checks the list of lessons offered for a chosen subject, and the mapping between a list index
 * and its lesson. Both tests build their choices from one in-memory catalogue, so adding a record
 * there shifts the expected items and the fixed indexes 4 and 7.
 */
#include "service/LessonChoices.h"

#include <gtest/gtest.h>

namespace {

TWorkFilesList lessonsOfTwoSubjects() {
    TWorkFilesList catalogue;
    const auto add = [&](const char16_t* subject, const char16_t* theme, const char16_t* lesson) {
        catalogue.AddTWorkFilesRecFields("9", {}, wideToAnsi(QStringView(subject)),
                                         wideToAnsi(QStringView(theme)),
                                         wideToAnsi(QStringView(lesson)), {}, wideToAnsi(u"Ученик"),
                                         4, 46000, QStringLiteral("f"));
    };
    // Added twice, as by two results of one lesson, yet expected as a single item.
    add(u"Физика", u"Механика", u"Законы Ньютона");
    add(u"Физика", u"Механика", u"Законы Ньютона");
    add(u"Физика", u"Оптика", u"Линзы");
    // The small first letter shows that sorting ignores case: by code point this title would come
    // after every capitalised one.
    add(u"Физика", u"Механика", u"архимедова сила");
    // One title under three sections, one of them empty, so each item has to name its section.
    add(u"Физика", u"Повторение", u"Итоговый тест");
    add(u"Физика", u"Механика", u"Итоговый тест");
    add(u"Физика", u"", u"Итоговый тест");
    // Another subject's lesson of the same title leaves physics' alone.
    add(u"Химия", u"Повторение", u"Итоговый тест");
    // The subject's filter passes its exact spelling only.
    add(u"физика", u"Механика", u"Работа");
    return catalogue;
}

} // namespace

TEST(LessonChoices, OffersTheSubjectsLessonsByTitleWithTheSectionWhereTitlesAreShared) {
    const TWorkFilesList catalogue = lessonsOfTwoSubjects();
    const struct {
        const char16_t* subject;
        QStringList items;
    } cases[] = {
        {u"Физика",
         {"Все", "архимедова сила", "Законы Ньютона", "Итоговый тест (без раздела)",
          "Итоговый тест (Механика)", "Итоговый тест (Повторение)", "Линзы"}},
        {u"Химия", {"Все", "Итоговый тест"}},
        {u"Все", {"Все"}},
        {u"", {"Все"}},
        {u"Астрономия", {"Все"}},
    };
    for (const auto& c : cases) {
        const LessonChoices choices =
            LessonChoices::of(catalogue, wideToAnsi(QStringView(c.subject)));
        EXPECT_EQ(choices.list.items(), c.items) << QStringView(c.subject).toString().toStdString();
        EXPECT_EQ(choices.list.selectedIndex(), 0);
        // The leading "Все" has no lesson behind it, so item i stands for lessons[i - 1].
        EXPECT_EQ(choices.lessons.size(), size_t(c.items.size() - 1));
    }
}

TEST(LessonChoices, AnItemAndItsLessonFindEachOther) {
    const LessonChoices physics = LessonChoices::of(lessonsOfTwoSubjects(), wideToAnsi(u"Физика"));
    const LessonChoices::Lesson mechanicsTest{wideToAnsi(u"Механика"),
                                              wideToAnsi(u"Итоговый тест")};
    EXPECT_EQ(physics.indexOf(mechanicsTest), 4);
    EXPECT_EQ(physics.lessonAt(4), mechanicsTest);
    // Section and title both occur in physics but never together, so the pair falls back to 0,
    // "Все".
    const LessonChoices::Lesson notOffered{wideToAnsi(u"Оптика"), wideToAnsi(u"Законы Ньютона")};
    EXPECT_EQ(physics.indexOf(notOffered), 0);
    EXPECT_EQ(physics.indexOf(std::nullopt), 0);
    // Physics has seven items, 0 to 6, so 7 is the first index past the end.
    for (int index : {-1, 0, 7})
        EXPECT_EQ(physics.lessonAt(index), std::nullopt) << index;
}
