#include "catalogue/LessonKey.h"
#include "catalogue/ClassComparison.h"
#include "catalogue/Journal.h"
#include "catalogue/LessonStats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

AnsiString a(QStringView text) { return wideToAnsi(text); }

struct Spelled {
    const char16_t* subject;
    const char16_t* theme;
    const char16_t* lesson;
};

// A pupil of 9А a result each, the file named after its place in the
// spellings, in the order given; the same time, so files order the results.
TWorkFilesList catalogueOf(const std::vector<Spelled>& spellings, bool reversed) {
    std::vector<int> order(spellings.size());
    std::iota(order.begin(), order.end(), 0);
    if (reversed)
        std::reverse(order.begin(), order.end());
    TWorkFilesList list;
    for (const int i : order) {
        const Spelled& s = spellings[size_t(i)];
        list.AddTWorkFilesRecFields("9", a(u"А"), a(s.subject), a(s.theme), a(s.lesson), "v1",
                                    a(QStringLiteral("Ученик %1").arg(i)), 3 + i % 2, 46000,
                                    QStringLiteral("/r/%1.rsl").arg(i));
    }
    return list;
}

std::vector<int> all(const TWorkFilesList& list) {
    std::vector<int> indexes(size_t(list.Count()));
    std::iota(indexes.begin(), indexes.end(), 0);
    return indexes;
}

} // namespace

// Whatever the filters find together is one lesson: every spelling of it
// counts, whichever comes first, and the journal names it as the first
// result it meets spells it.
TEST(LessonKey, EverySpellingOfALessonCountsInEitherOrder) {
    const struct {
        const char* what;
        std::vector<Spelled> spellings;
        QStringList ofFirst; // files of the lesson of the first spelling
        int lessons;         // in the journal
    } cases[] = {
        {"letter case",
         {{u"Математика", u"Дроби", u"Сложение"},
          {u"математика", u"дроби", u"сложение"},
          {u"МАТЕМАТИКА", u"ДРОБИ", u"СЛОЖЕНИЕ"},
          {u"Математика", u"Дроби", u"Сложение"}},
         {"/r/0.rsl", "/r/1.rsl", "/r/2.rsl", "/r/3.rsl"},
         1},
        {"ё for е",
         {{u"Природа", u"Лес", u"Ёлка"},
          {u"Природа", u"Лес", u"елка"},
          {u"природа", u"ЛЕС", u"ЕЛКА"},
          {u"Природа", u"Лёс", u"Ёлка"}},
         {"/r/0.rsl", "/r/1.rsl", "/r/2.rsl", "/r/3.rsl"},
         1},
        {"other lessons stay out",
         {{u"Математика", u"Дроби", u"Сложение"},
          {u"математика", u"Дроби", u"Вычитание"},
          {u"Алгебра", u"Дроби", u"Сложение"},
          {u"МАТЕМАТИКА", u"Дроби ", u"Сложение"},
          {u"математика", u"дроби", u"СЛОЖЕНИЕ"}},
         {"/r/0.rsl", "/r/4.rsl"},
         4},
    };
    for (const auto& c : cases)
        for (const bool reversed : {false, true}) {
            const std::string what = std::string(c.what) + (reversed ? ", reversed" : "");
            const TWorkFilesList catalogue = catalogueOf(c.spellings, reversed);
            const int first = catalogue.GetNumByFN(QStringLiteral("/r/0.rsl"));
            EXPECT_EQ(LessonStats::lessonFiles(catalogue, all(catalogue), first), c.ofFirst)
                << what;
            const auto classes = ClassComparison::classFiles(catalogue, all(catalogue), first);
            ASSERT_EQ(classes.size(), 1u) << what;
            EXPECT_EQ(classes[0].files, c.ofFirst) << what;

            const Journal journal = Journal::of(catalogue, all(catalogue));
            ASSERT_EQ(int(journal.lessons().size()), c.lessons) << what;
            const TWorkFilesRec& met = catalogue.aTWorkFilesRec().front();
            const auto named = std::find_if(
                journal.lessons().begin(), journal.lessons().end(), [&](const Journal::Lesson& l) {
                    return LessonKey::of(ansiToWide(l.MySubject), ansiToWide(l.MyTheme),
                                         ansiToWide(l.MySubTheme)) == LessonKey::of(met);
                });
            ASSERT_NE(named, journal.lessons().end()) << what;
            EXPECT_EQ(std::tie(named->MySubject, named->MyTheme, named->MySubTheme),
                      std::tie(met.MySubject.text(), met.MyTheme.text(), met.MySubTheme.text()))
                << what;
        }
}

// A lesson typed in any case finds its results, and a text the results'
// code page cannot hold finds none.
TEST(LessonKey, ATypedLessonMatchesFolded) {
    TWorkFilesList catalogue;
    catalogue.AddTWorkFilesRecFields("9", a(u"А"), a(u"Математика"), a(u"Дроби"), a(u"Ёлка"), "v1",
                                     a(u"Ученик"), 4, 46000, QStringLiteral("/r/0.rsl"));
    const TWorkFilesRec& r = catalogue.aTWorkFilesRec().front();
    const struct {
        QString subject, theme, lesson;
        bool matches;
    } cases[] = {
        {"математика", "ДРОБИ", "елка", true},
        {"Математика", "Дроби", "ЁЛКА", true},
        {"Математика", "Дроби", "Ёлки", false},
        {"Математика", "Дроби", "Ёлка\u0301", false}, // a combining accent: "?" in the results
        {"Математика", "", "Ёлка", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LessonKey::of(c.subject, c.theme, c.lesson).matches(r), c.matches)
            << c.subject.toStdString() << " / " << c.lesson.toStdString();
}
