/*
 * Follows a choice of lesson types from typed text to filter: parse turns codes or Russian words
 * into a set or refuses them, and the set is then asked for its codes, what it passes and its
 * names. The ready-made sets are checked directly.
 */
#include "catalogue/LessonTypes.h"

#include <gtest/gtest.h>

// What each way of naming types lets through, of the codes a station
// writes and of one it does not.
TEST(LessonTypes, ParseNamesTheTypesLetThrough) {
    const struct {
        const char* text;
        QList<qint32> codes; // empty: refused
    } cases[] = {
        {"3", {3}},
        {"2,3", {2, 3}},
        {" 3 , 2 ", {2, 3}},
        {"0", {0}},
        {"тренировочный", {0, 1}},
        {"Тренировочные", {0, 1}},
        {"опрос", {2}},
        {"КОНТРОЛЬНАЯ", {3}},
        {"контрольные,опросы", {2, 3}},
        {"1,тренировочный", {0, 1}},
        {"4", {}},
        {"-1", {}},
        {"", {}},
        {"3,", {}},
        {"экзамен", {}},
        {"контрольная работа", {}},
    };
    for (const auto& c : cases) {
        const std::optional<LessonTypes> types = LessonTypes::parse(QString::fromUtf8(c.text));
        // A mismatch ends the whole test, so the rows after it go unchecked.
        ASSERT_EQ(types.has_value(), !c.codes.isEmpty()) << c.text;
        if (!types)
            continue;
        // Codes come back ascending without repeats: "1,тренировочный" gives {0, 1}, since the
        // word already covers 1.
        EXPECT_EQ(types->codes(), c.codes) << c.text;
        for (qint32 code : {-1, 0, 1, 2, 3, 4, 99})
            EXPECT_EQ(types->passes(code), c.codes.contains(code)) << c.text << " " << code;
    }
}

TEST(LessonTypes, AllLetsThroughEvenTypesNoStationWrites) {
    for (qint32 code : {-1, 0, 3, 4, 99})
        EXPECT_TRUE(LessonTypes::all().passes(code)) << code;
    // Empty here means no restriction, so codes() alone can't tell a caller what passes.
    EXPECT_TRUE(LessonTypes::all().codes().isEmpty());
    EXPECT_EQ(LessonTypes::training().codes(), (QList<qint32>{0, 1}));
    EXPECT_EQ(LessonTypes::quizzes().codes(), QList<qint32>{2});
    EXPECT_EQ(LessonTypes::testPapers().codes(), QList<qint32>{3});
}

// As a report's whose-data lines name the types chosen.
TEST(LessonTypes, NameSaysWhatIsLetThroughAsAReportReads) {
    // Names follow code order, not typing order, and 0 or 1 alone is enough for the training name.
    const struct {
        const char* text;
        const char* name;
    } cases[] = {
        {"контрольные", "контрольные работы"},
        {"опросы", "опросы с оценкой"},
        {"тренировочные", "тренировочные тесты"},
        {"1", "тренировочные тесты"},
        {"3,0,2", "тренировочные тесты, опросы с оценкой, контрольные работы"},
    };
    // The result is dereferenced unchecked, so every text in this table must be one parse accepts.
    for (const auto& c : cases)
        EXPECT_EQ(LessonTypes::parse(QString::fromUtf8(c.text))->names(), QString::fromUtf8(c.name))
            << c.text;
    EXPECT_EQ(LessonTypes::all().names(), QStringLiteral("все"));
}
