#include "catalogue/Journal.h"

#include "common/IoError.h"
#include "formats/TMyClassTableKind.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numeric>
#include <tuple>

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

namespace {

struct ClassRow {
    const char16_t* letter;
    const char16_t* fio;
    const char16_t* lesson;
    qint32 mark;
    double when;
    std::optional<double> percent;
};

// Class 9А as its class file lists it, and what its pupils and others
// took. The file spells Ёлкина with "ё" and Сидоров with blanks, the
// results "Елкина" and "сидоров олег"; Андреев took nothing; Яковлев is
// not in the file; the Петров Илья of 9Б is another pupil.
const ClassRow kClassRows[] = {
    {u"А", u"Петров Илья", u"Дроби", 5, 10, 80},
    {u"А", u"Елкина Анна", u"Дроби", 2, 10, 30},
    {u"а", u"сидоров олег", u"Дроби", 0, 10, 0},
    {u"А", u"Козлова Вера", u"Дроби", 3, 10, 50},
    {u"А", u"Козлова Вера", u"Дроби", 5, 11, 90},
    {u"А", u"Козлова Вера", u"Дроби", 4, 12, 90},
    {u"А", u"Борисова Галина", u"Дроби", 3, 10, 55},
    {u"А", u"Яковлев Дмитрий", u"Дроби", 3, 10, 40},
    {u"А", u"Яковлев Дмитрий", u"Дроби", 1, 11, std::nullopt},
    {u"Б", u"Петров Илья", u"Дроби", 2, 10, 20},
    {u"А", u"Петров Илья", u"Степени", 4, 13, 70},
    {u"А", u"Елкина Анна", u"Степени", 5, 13, 95},
};

// Class 9, subject Алгебра; the row's index is its file, /r/N.rsl.
TWorkFilesList classCatalogue() {
    TWorkFilesList list;
    int n = 0;
    for (const ClassRow& r : kClassRows)
        list.AddTWorkFilesRecFields("9", a(r.letter), a(u"Алгебра"), a(u"Числа"), a(r.lesson),
                                    QStringLiteral("v1"), a(r.fio), r.mark, r.when,
                                    QStringLiteral("/r/%1.rsl").arg(n++));
    return list;
}

const TWorkFilesList kClass = classCatalogue();

class JournalClassList : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        TMyClassTableKind table;
        table.MyClass = "9";
        table.MyClassLitera = a(u"А");
        for (const char16_t* name : {u"Петров Илья", u"Ёлкина Анна", u" Сидоров  Олег ",
                                     u"Андреев Борис", u"Козлова Вера", u"Борисова Галина"})
            table.AddTMyStudentRecFields(a(name), "1", {}, {}, {}, {}, 0);
        table.SaveToFile(file);
    }

    Journal journal(Attempts attempts = Attempts::All,
                    ClassList::Order order = ClassList::Order::File) {
        Journal::Options options;
        options.attempts = attempts;
        options.classList = ClassList::read(file);
        options.order = order;
        options.percentOf = [this](int index) {
            asked.append(index);
            return kClassRows[index].percent;
        };
        return Journal::of(kClass, all(kClass), options);
    }

    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("9А.cls"));
    QList<int> asked; // the records whose percents the journal asked
};

QStringList shownNames(const Journal& journal) {
    QStringList out;
    for (int s = 0; s < int(journal.students().size()); ++s)
        out.append(journal.studentName(s));
    return out;
}

} // namespace

// Every pupil of the file has a row; names match the results whatever the
// case, blanks and "ё"; 9Б's Петров stays out. Lesson "Дроби" is column 0,
// "Степени" column 1.
TEST_F(JournalClassList, ListsEveryPupilOfTheFileAndMarksTheOthers) {
    const Journal inFileOrder = journal();
    EXPECT_EQ(shownNames(inFileOrder),
              (QStringList{"Петров Илья", "Ёлкина Анна", "Сидоров Олег", "Андреев Борис",
                           "Козлова Вера", "Борисова Галина", "Яковлев Дмитрий (нет в списке)"}));
    EXPECT_FALSE(inFileOrder.manyClasses());
    EXPECT_EQ(shownNames(journal(Attempts::All, ClassList::Order::Name)),
              (QStringList{"Андреев Борис", "Борисова Галина", "Ёлкина Анна", "Козлова Вера",
                           "Петров Илья", "Сидоров Олег", "Яковлев Дмитрий (нет в списке)"}));

    const Journal& j = inFileOrder;
    EXPECT_EQ(j.marks(0, 0), QList<int>{5}); // not 9Б's 2
    EXPECT_EQ(j.marks(1, 0), QList<int>{2});
    EXPECT_EQ(j.marks(2, 0), QList<int>{0});
    EXPECT_EQ(j.marks(4, 0), (QList<int>{3, 5, 4}));
    EXPECT_EQ(j.marks(6, 0), (QList<int>{3, 1}));
    // "нет" for the file's pupils alone; Яковлев was never expected.
    const struct {
        int student, lesson;
        bool noResult;
    } cells[] = {{0, 1, false}, {2, 1, true},  {3, 0, true}, {3, 1, true},
                 {4, 0, false}, {6, 0, false}, {6, 1, false}};
    for (const auto& c : cells)
        EXPECT_EQ(j.noResult(c.student, c.lesson), c.noResult) << c.student << ' ' << c.lesson;
    // Дроби: six listed, five took it (Андреев not); Степени: two took it.
    EXPECT_EQ(j.notTaken(0), 1);
    EXPECT_EQ(j.notTaken(1), 4);
    EXPECT_EQ(j.students()[3].count, 0);
    EXPECT_FALSE(j.students()[3].mean.has_value());

    // Without the list: each spelling its own student, 9Б's Петров among
    // them, and no cell says "нет".
    const Journal plain = Journal::of(kClass, all(kClass));
    EXPECT_TRUE(plain.manyClasses());
    EXPECT_EQ(plain.students().size(), 7u);
    EXPECT_FALSE(plain.noResult(0, 1));
    EXPECT_EQ(plain.notTaken(1), 0);
}

// Дроби's cells by the attempts shown (Петров 5, Ёлкина 2, Сидоров 0,
// Борисова 3 in each; Козлова 3 5 4 and Яковлев 3 1 in all, else as below),
// the 0 in no figure of those marked 1–5:
//   all    9 results, 26/9 = 2.89; of 8 marked: 6 pass 75.0, 3 good 37.5,
//          СОУ (2·100 + 64 + 3·36 + 16 + 7)/8 = 49.375: 49.4
//   first  Козлова 3, Яковлев 3: 16/6 = 2.67; 4 of 5 pass 80.0, 1 good 20.0,
//          СОУ (100 + 3·36 + 16)/5 = 44.8
//   last   Козлова 4, Яковлев 1: 15/6 = 2.50; 60.0, 40.0, (100 + 64 + 36 +
//          16 + 7)/5 = 44.6
//   best   Козлова 5, Яковлев 3: 18/6 = 3.00; 80.0, 40.0, (2·100 + 2·36 +
//          16)/5 = 57.6
// Степени, one result each (4 and 5): 4.50; 100.0, 100.0, 82.0 in each.
// Both lessons' figures are those of the marks their cells show.
TEST_F(JournalClassList, FiguresAreOverTheResultsTheCellsShow) {
    using O = std::optional<double>;
    const struct {
        Attempts attempts;
        int results;
        O mean, success, quality, sou;
    } cases[] = {
        {Attempts::All, 9, 2.89, 75.0, 37.5, 49.4},
        {Attempts::First, 6, 2.67, 80.0, 20.0, 44.8},
        {Attempts::Last, 6, 2.5, 60.0, 40.0, 44.6},
        {Attempts::Best, 6, 3.0, 80.0, 40.0, 57.6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(AttemptChoice::name(c.attempts).toStdString());
        const Journal j = journal(c.attempts);
        const SchoolFigures& fractions = j.lessonFigures(0);
        EXPECT_EQ(fractions.results, c.results);
        EXPECT_EQ(j.lessonMean(0), c.mean);
        EXPECT_EQ(fractions.meanMark, c.mean);
        EXPECT_EQ(fractions.success, c.success);
        EXPECT_EQ(fractions.quality, c.quality);
        EXPECT_EQ(fractions.sou, c.sou);
        EXPECT_FALSE(fractions.meanPercent);
        const SchoolFigures& powers = j.lessonFigures(1);
        EXPECT_EQ(
            std::tie(powers.results, powers.meanMark, powers.success, powers.quality, powers.sou),
            std::make_tuple(2, O(4.5), O(100.0), O(100.0), O(82.0)));
        for (int lesson = 0; lesson < int(j.lessons().size()); ++lesson) {
            std::vector<SchoolFigures::Result> shown;
            for (int student = 0; student < int(j.students().size()); ++student)
                for (const int mark : j.marks(student, lesson))
                    shown.push_back({mark, std::nullopt});
            const SchoolFigures ofCells = SchoolFigures::of(shown);
            const SchoolFigures& figures = j.lessonFigures(lesson);
            EXPECT_EQ(std::tie(figures.results, figures.meanMark, figures.success, figures.quality,
                               figures.sou),
                      std::tie(ofCells.results, ofCells.meanMark, ofCells.success, ofCells.quality,
                               ofCells.sou))
                << lesson;
        }
    }
}

// Козлова took Дроби three times (3, 5, 4 at 50, 90, 90 %), Яковлев twice
// (3 at 40 %, then 1 without points). First: 3 and 3; last: 4 and 1; best:
// 5 (90 % twice, the earlier) and 3 (no percent never beats one). Дроби's
// mean over the cells shown, with 5, 2, 0, 3 of the others:
//   all   26/9 = 2.89;  first 16/6 = 2.67;  last 15/6 = 2.50;  best 18/6 = 3.00.
TEST_F(JournalClassList, CellsShowTheAttemptsChosen) {
    const int kozlova = 4;
    const int yakovlev = 6;
    const struct {
        Attempts attempts;
        QList<int> kozlova, yakovlev;
        double lessonMean;
    } cases[] = {
        {Attempts::All, {3, 5, 4}, {3, 1}, 2.89},
        {Attempts::First, {3}, {3}, 2.67},
        {Attempts::Last, {4}, {1}, 2.5},
        {Attempts::Best, {5}, {3}, 3.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(AttemptChoice::name(c.attempts).toStdString());
        asked.clear();
        const Journal j = journal(c.attempts);
        EXPECT_EQ(j.attempts(), c.attempts);
        EXPECT_EQ(j.marks(kozlova, 0), c.kozlova);
        EXPECT_EQ(j.marks(yakovlev, 0), c.yakovlev);
        EXPECT_EQ(j.marks(0, 0), QList<int>{5});
        EXPECT_DOUBLE_EQ(*j.lessonMean(0), c.lessonMean);
        // The student's mean and count follow the cells.
        EXPECT_EQ(j.students()[kozlova].count, c.kozlova.size());
        const double sum = std::accumulate(c.kozlova.begin(), c.kozlova.end(), 0.0);
        EXPECT_DOUBLE_EQ(*j.students()[kozlova].mean, sum / double(c.kozlova.size()));
        // Percents are asked for the best alone, of retaken lessons alone.
        std::sort(asked.begin(), asked.end());
        EXPECT_EQ(asked, c.attempts == Attempts::Best ? (QList<int>{3, 4, 5, 7, 8}) : QList<int>{});
    }
}

// A class file that cannot be used is told by its name; one cut short too,
// as its missing pupils would read as absent.
TEST(ClassList, ReadsOnlyAWholeClassFile) {
    QTemporaryDir dir;
    const QString whole = dir.filePath(QStringLiteral("whole.cls"));
    TMyClassTableKind table;
    table.MyClass = " 9 ";
    table.MyClassLitera = a(u"А");
    for (const char16_t* name :
         {u"Иванов Пётр", u"иванов  петр", u"", u"Орлова Ия", u"ИВАНОВ ПЁТР"})
        table.AddTMyStudentRecFields(a(name), {}, {}, {}, {}, {}, 0);
    table.SaveToFile(whole);
    const ClassList list = ClassList::read(whole);
    // Names read alike once, and told as given more than once; blank ones
    // not at all.
    EXPECT_EQ(list.names, (std::vector<AnsiString>{a(u"Иванов Пётр"), a(u"Орлова Ия")}));
    EXPECT_EQ(list.repeated, std::vector<AnsiString>{a(u"Иванов Пётр")});
    EXPECT_EQ(
        list.repeatedNote(),
        QStringLiteral("В списке класса повторяются: Иванов Пётр. Результаты учеников с одним "
                       "именем не различить, у них одна строка"));
    EXPECT_EQ(list.className(), QStringLiteral("9А"));
    EXPECT_TRUE(list.isOfClass("9", a(u"а")));
    EXPECT_FALSE(list.isOfClass("9", a(u"Б")));
    EXPECT_EQ(list.file, whole);

    QByteArray cut = readBytes(whole);
    cut.truncate(cut.lastIndexOf("\r\n", cut.size() - 3) + 2); // the line count gone
    const struct {
        const char* name;
        QByteArray bytes;
        const char16_t* says;
    } cases[] = {
        {"cut.cls", cut, u"повреждён или обрезан"},
        {"result.cls", ansiLines({"rsl", "1"}), u"не является файлом списка класса"},
        {"empty.cls", QByteArray(), u"не является файлом списка класса"},
        {"missing.cls", {}, u"не найден"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QLatin1String(c.name));
        if (QLatin1String(c.name) != QLatin1String("missing.cls"))
            writeBytes(path, c.bytes);
        try {
            ClassList::read(path);
            ADD_FAILURE() << "read";
        } catch (const IoError& error) {
            EXPECT_TRUE(error.message().contains(path)) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(QString::fromUtf16(c.says)))
                << error.message().toStdString();
        }
    }
}
