#include "catalogue/Absentees.h"
#include "catalogue/ClassComparison.h"
#include "catalogue/LessonStats.h"
#include "formats/TRezultListsKind.h"
#include "tests/support/ClassFiles.h"
#include "tests/support/LessonFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

AnsiString a(const char16_t* text) { return wideToAnsi(QStringView(text)); }

// What is told of each class, a line each: "8А 3: Авдеев Лев", "8Б —"
// for a class without a list.
QStringList told(const Absentees& absentees) {
    QStringList lines;
    for (const Absentees::Class& c : absentees.classes) {
        QString line = Absentees::className(c.MyClass, c.MyClassLitera) + u' ';
        if (!c.listed) {
            lines.append(line + u'—');
            continue;
        }
        QStringList names;
        for (const AnsiString& name : c.absent)
            names.append(ansiToWide(name));
        lines.append(line + QString::number(*c.listed) + QStringLiteral(": ") +
                     names.join(QStringLiteral(", ")));
    }
    return lines;
}

// The lists of 8А and of 9А, under names that are not their classes'; 8Б
// and 10А have none.
class AbsenteesTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeClassFile(dir.filePath(QStringLiteral("первый.cls")), u"8", u"А",
                       {u"Авдеев Лев", u"Белова Ёлка", u"Громов Ян"});
        writeClassFile(dir.filePath(QStringLiteral("второй.cls")), u"9", u"А", {u"Дёмин Олег"});
        lists = ClassFolder::read(dir.path());
    }

    QTemporaryDir dir;
    ClassFolder lists;
};

} // namespace

TEST_F(AbsenteesTest, EachClassWithAListToldWhoOfItDidNotSit) {
    using P = Absentees::Pupil;
    const P lev{"8", a(u"А"), a(u"Авдеев Лев")};
    const P yolka{"8", a(u"А"), a(u"Белова Ёлка")};
    const P yan{"8", a(u"А"), a(u"Громов Ян")};
    const struct {
        const char* name;
        std::vector<P> sat;
        QStringList told;
        std::optional<int> missed;
        QStringList unlisted;
    } cases[] = {
        {"a class with a list and an absentee", {yolka, yan}, {"8А 3: Авдеев Лев"}, 1, {}},
        {"a name typed with е for ё, in another case and with blanks",
         {lev, yan, {"8", a(u"а"), a(u" белова  елка ")}},
         {"8А 3: "},
         0,
         {}},
        {"a class without a list",
         {{"8", a(u"Б"), a(u"Зуев Иван")}},
         {"8Б —"},
         std::nullopt,
         {"8Б"}},
        // He is no pupil of the list: neither counted in it nor absent.
        {"a pupil not in the list who wrote",
         {{"8", a(u"А"), a(u"Чужой Пётр")}, lev},
         {"8А 3: Белова Ёлка, Громов Ян"},
         2,
         {}},
        // Of another class he is not 8А's Авдеев; two attempts are one pupil.
        {"the same name in another class, a pupil who sat twice",
         {{"9", a(u"А"), a(u"Авдеев Лев")}, yan, yan},
         {"8А 3: Авдеев Лев, Белова Ёлка", "9А 1: Дёмин Олег"},
         3,
         {}},
        {"classes by number as a number, the sums over those with a list",
         {{"10", a(u"А"), a(u"Ким Ия")}, {" 8", a(u"Б"), a(u"Зуев Иван")}, yan},
         {"8А 3: Авдеев Лев, Белова Ёлка", "8Б —", "10А —"},
         2,
         {"8Б", "10А"}},
        {"nobody sat it", {}, {}, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Absentees absentees = Absentees::of(lists, c.sat);
        EXPECT_TRUE(absentees.listsRead);
        EXPECT_EQ(told(absentees), c.told);
        EXPECT_EQ(absentees.missed(), c.missed);
        EXPECT_EQ(absentees.unlisted(), c.unlisted);
        EXPECT_EQ(absentees.absent().size(), size_t(c.missed.value_or(0)));
    }
    const Absentees mixed = Absentees::of(lists, {{"9", a(u"А"), a(u"Дёмин Олег")}, yan});
    EXPECT_EQ(mixed.listed(), 4);
    EXPECT_EQ(told(mixed.ofClass(" 8", a(u"а"))), QStringList{"8А 3: Авдеев Лев, Белова Ёлка"});
    const std::vector<P> absent = mixed.absent();
    ASSERT_EQ(absent.size(), 2u);
    EXPECT_EQ(absent[1].MyClassLitera, a(u"А"));
    EXPECT_EQ(absent[1].FIO, a(u"Белова Ёлка"));
}

// The setting read on a page's reading: none set tells nothing; lists that
// cannot be had say why, and the figures go on without them.
TEST_F(AbsenteesTest, AFolderOfListsThatCannotBeReadSaysWhy) {
    const std::vector<Absentees::Pupil> sat{{"8", a(u"А"), a(u"Громов Ян")}};
    const Absentees none = Absentees::ofFolder({}, sat);
    EXPECT_FALSE(none.listsRead);
    EXPECT_TRUE(none.failure.isEmpty());
    EXPECT_TRUE(none.classes.empty());
    EXPECT_EQ(told(Absentees::ofFolder(dir.path(), sat)),
              QStringList{"8А 3: Авдеев Лев, Белова Ёлка"});

    const Absentees missing = Absentees::ofFolder(dir.filePath(QStringLiteral("нет")), sat);
    EXPECT_FALSE(missing.listsRead);
    EXPECT_TRUE(missing.failure.contains(dir.filePath(QStringLiteral("нет"))));

    writeClassFile(dir.filePath(QStringLiteral("ещё.cls")), u"8", u"а", {u"Громов Ян"});
    const Absentees twice = Absentees::ofFolder(dir.path(), sat);
    EXPECT_FALSE(twice.listsRead);
    EXPECT_TRUE(twice.failure.contains(dir.filePath(QStringLiteral("ещё.cls"))))
        << twice.failure.toStdString();
    EXPECT_TRUE(twice.failure.contains(dir.filePath(QStringLiteral("первый.cls"))));

    QFile::remove(dir.filePath(QStringLiteral("ещё.cls")));
    QFile damaged(dir.filePath(QStringLiteral("8б.cls")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a class file\n");
    damaged.close();
    const Absentees unreadable = Absentees::ofFolder(dir.path(), sat);
    EXPECT_FALSE(unreadable.listsRead);
    EXPECT_TRUE(unreadable.failure.contains(damaged.fileName()));
}

// Whichever attempts count, each pupil who sat it has a counted result:
// the lesson's results of 9А tell the same absentee. "Елкина" in the list
// is the results' "Ёлкина".
TEST(Absentees, TheAttemptsChoiceChangesNotWhoSatIt) {
    QTemporaryDir dir;
    writeClassFile(
        dir.filePath(QStringLiteral("9а.cls")), u"9", u"А",
        {u"Иванов Пётр", u"Белова Дарья", u"Елкина Анна", u"Зайцев Олег", u"Егоров Иван"});
    const ClassFolder lists = ClassFolder::read(dir.path());
    for (const Attempts counting :
         {Attempts::All, Attempts::First, Attempts::Last, Attempts::Best}) {
        SCOPED_TRACE(AttemptChoice::name(counting).toStdString());
        const LessonStats stats = LessonStats::ofResults(LessonFixture::results(), counting);
        EXPECT_EQ(stats.sat.size(), size_t(stats.attempts));
        EXPECT_EQ(told(Absentees::of(lists, stats.sat)), QStringList{"9А 5: Зайцев Олег"});
    }
}

// A class whose results spell it two ways is two rows of the comparison
// but one class of the lists: each row tells it, all of them once.
TEST(Absentees, TheComparisonTellsEachClassItsOwnAndAllOfThemOnce) {
    QTemporaryDir dir;
    writeClassFile(dir.filePath(QStringLiteral("8а.cls")), u"8", u"А",
                   {u"Аня", u"Боря", u"Вика", u"Гена"});
    const auto sitting = [](const char16_t* letter, const char16_t* fio) {
        TRezultListsKind r;
        r.setMyClass("8");
        r.setMyClassLitera(a(letter));
        r.setFIO(a(fio));
        r.setMyTestDateTime("10.12.2026 9:00:00");
        r.setResScore(4);
        return WholeResult{QString::fromUtf16(fio), r};
    };
    ClassComparison c = ClassComparison::ofResults({{"8", a(u"А"), {sitting(u"А", u"Аня")}},
                                                    {"8", a(u"а"), {sitting(u"а", u"Боря")}},
                                                    {"8", a(u"Б"), {sitting(u"Б", u"Дима")}}});
    c.tellAbsent(Absentees::of(ClassFolder::read(dir.path()), c.sat));
    ASSERT_EQ(c.classes.size(), 3u);
    EXPECT_EQ(told(c.classes[0].absentees), QStringList{"8А 4: Вика, Гена"});
    EXPECT_EQ(told(c.classes[1].absentees), QStringList{"8А 4: Вика, Гена"});
    EXPECT_EQ(told(c.classes[2].absentees), QStringList{"8Б —"});
    EXPECT_EQ(c.all.absentees.listed(), 4);
    EXPECT_EQ(c.all.absentees.missed(), 2);
}
