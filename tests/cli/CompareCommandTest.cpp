/*
 * Runs the companion's compare command on a small folder of results and checks its exit code,
 * JSON, CSV, workbook sheets and error text. The fixture writes the results afresh for each test,
 * and compare() supplies the lesson's filters, so a test adds just the options it is about.
 * Expected figures come from the four sittings written in SetUp, so a change there shifts nearly
 * every number below. Exit codes tell the outcomes apart: 0 for a report, 1 for a file that cannot
 * be read, 2 for a wrong call, 3 for nothing found.
 */
#include "tests/cli/CompanionRun.h"
#include "tests/support/ClassFiles.h"
#include "tests/support/ResultFiles.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Workbooks.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each result marked 4, of two rows of weight 3: question 1 right, question
// 2 wrong, so 50 %; 8А's pupil sat it twice, an hour apart.
class CompareCommand : public ::testing::Test {
protected:
    // Дина's 10А is written first and 8А last, so neither the order of the files nor a sort of the
    // class numbers as text, where "10" comes before "8", gives the order the tests expect.
    void SetUp() override {
        const QDateTime day(QDate(2026, 12, 10), QTime(9, 0));
        const struct {
            const char16_t* fio;
            const char16_t* myClass;
            const char16_t* letter;
            QDateTime when;
        } sittings[] = {
            {u"Дина", u"10", u"А", day},
            {u"Борис", u"8", u"Б", day},
            {u"Анна", u"8", u"А", day},
            {u"Анна", u"8", u"А", day.addSecs(3600)},
        };
        // The number names the file, 0.rsl to 3.rsl; without it Анна's two sittings would
        // overwrite each other.
        int number = 0;
        for (const auto& s : sittings)
            writeResult(dir.filePath(QStringLiteral("r/%1.rsl").arg(number++)),
                        {s.fio, s.myClass, s.letter, u"Алгебра", 1, 1, s.when});
    }

    // The subject is typed in lower case while the results hold "Алгебра", so every call through
    // here also relies on the filter ignoring case. The extra options go last, after a complete
    // choice of lesson.
    Outcome compare(const QStringList& extra = {}) const {
        return dalventa(QStringList{"compare", dir.filePath("r"), "--subject", "алгебра", "--theme",
                                    "Раздел", "--lesson", "Тема урока"} +
                        extra);
    }

    // Class lists and workbooks go here beside "r", not inside it, so they never become part of
    // the folder being compared.
    QTemporaryDir dir;
};

// Joins number and letter, "8" and "А" into "8А", in the order of the JSON array, so comparing the
// list checks the order of the classes as well as their presence.
QStringList classNames(const QJsonObject& json) {
    QStringList names;
    for (const QJsonValue& c : json[QStringLiteral("classes")].toArray())
        names.append(c[QStringLiteral("MyClass")].toString() +
                     c[QStringLiteral("MyClassLitera")].toString());
    return names;
}

} // namespace

TEST_F(CompareCommand, ClassesInNumberOrderOnTheirLastResults) {
    const Outcome run = compare();
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject json = run.json().object();
    EXPECT_EQ(classNames(json), (QStringList{"8А", "8Б", "10А"}));
    // Compared as a whole object, so an added or missing key fails too. One of 8А's two sittings
    // counts. Its mark 4 gives 64 for "sou" and 100 for both "success" and "quality"; one of two
    // equal rows right gives 3 of 6 points, 50 %. Without class lists "listed", "missed" and
    // "absent" must still be there, as null.
    const QJsonObject first = json[QStringLiteral("classes")][0].toObject();
    EXPECT_EQ(first, QJsonDocument::fromJson(R"({
        "MyClass": "8", "MyClassLitera": "А", "results": 1, "meanMark": 4, "meanPercent": 50,
        "success": 100, "quality": 100, "sou": 64,
        "listed": null, "missed": null, "absent": null,
        "questions": [{"TestID": 1, "MyTestText": "Сколько будет 2 + 2?", "facility": 100},
                      {"TestID": 2, "MyTestText": "Сколько будет 2 + 2?", "facility": 0}]})")
                         .object());
    // Four sittings less Анна's earlier one leave 3. The total has the figures of a class but must
    // not carry a class's name.
    const QJsonObject all = json[QStringLiteral("all")].toObject();
    EXPECT_EQ(all[QStringLiteral("results")], 3);
    EXPECT_FALSE(all.contains(QStringLiteral("MyClass")));
    EXPECT_EQ(json[QStringLiteral("counting")], QStringLiteral("last"));

    // Every attempt counting, Анна's two make 8А's results two.
    const QJsonObject everyAttempt = compare({"--attempts", "all"}).json().object();
    EXPECT_EQ(everyAttempt[QStringLiteral("classes")][0][QStringLiteral("results")], 2);
    EXPECT_EQ(everyAttempt[QStringLiteral("all")][QStringLiteral("results")], 4);
    // A class number narrows to the parallel.
    EXPECT_EQ(classNames(compare({"--class", "8"}).json().object()), (QStringList{"8А", "8Б"}));
}

TEST_F(CompareCommand, TablesForPeopleAndNothingFound) {
    const Outcome csv = compare({"--format", "csv"});
    ASSERT_EQ(csv.exitCode, 0);
    const QString text = QString::fromUtf8(csv.out);
    EXPECT_TRUE(text.contains(QStringLiteral("Класс,Результатов,Средний балл")));
    // After the class come the results, mean mark, percent, success, quality and СОУ, then how
    // many marks of 5, 4, 3, 2 and 1 there were: "0,3,0,0,0" is three fours.
    EXPECT_TRUE(text.contains(QStringLiteral("Все,3,4.00,50.0,100.0,100.0,64.0,0,3,0,0,0")));
    // The second table turns the first round: a row for each question, with the classes across in
    // the same order and the total last.
    EXPECT_TRUE(text.contains(QStringLiteral("№,Вопрос,8А,8Б,10А,Все")));

    // No --format is given here: the .xlsx ending of the output file is enough to get a workbook.
    const QString book = dir.filePath(QStringLiteral("Сравнение.xlsx"));
    ASSERT_EQ(compare({"--output", book}).exitCode, 0);
    const QJsonArray sheets = workbookSheets(book);
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets[0][QStringLiteral("name")], QStringLiteral("Сравнение классов"));
    EXPECT_EQ(sheets[1][QStringLiteral("name")], QStringLiteral("Вопросы по классам"));

    // No result is of class 11. Standard output must stay empty, so a program reading it does not
    // take a message for data.
    const Outcome none = compare({"--class", "11"});
    EXPECT_EQ(none.exitCode, 3);
    EXPECT_TRUE(none.err.startsWith(QStringLiteral("Ничего не найдено"))) << none.err.toStdString();
    EXPECT_TRUE(none.out.isEmpty());
    // The call names a subject but no theme or lesson, so it is refused as incomplete (2) and not
    // answered as an empty search (3).
    EXPECT_EQ(dalventa({"compare", dir.filePath("r"), "--subject", "Алгебра"}).exitCode, 2);
}

// 8А's list has Вера, who sat nothing, beside Анна, who sat it twice; 10А's
// has Дина alone; 8Б has none.
TEST_F(CompareCommand, EachClassWithAListNamesWhoOfItDidNotSitIt) {
    const QString classes = dir.filePath(QStringLiteral("списки"));
    QDir().mkpath(classes);
    writeClassFile(classes + QStringLiteral("/a.cls"), u"8", u"А", {u"Анна", u"Вера"});
    writeClassFile(classes + QStringLiteral("/b.cls"), u"10", u"А", {u"Дина"});
    const Outcome run = compare({"--classes", classes});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject json = run.json().object();
    // The rows follow the order of the classes, 8А, 8Б, 10А, with the total as the fourth. An
    // empty array and null differ: 10А has a list and nobody missing, 8Б has no list to tell by.
    const struct {
        QJsonValue listed, missed, absent;
    } expected[] = {
        {2, 1, QJsonArray{QStringLiteral("Вера")}},
        {QJsonValue::Null, QJsonValue::Null, QJsonValue::Null}, // 8Б: no list
        {1, 0, QJsonArray()},
        {3, 1, QJsonValue::Null}, // all: the sums, each class's names on its own
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        // The index 3 stands for the total, which lies under "all" and not in the array of
        // classes. Reading a key that is absent gives Undefined, which is not equal to Null, so
        // the null expectations also prove that the keys are written.
        const QJsonObject group =
            i < 3 ? json["classes"][qsizetype(i)].toObject() : json["all"].toObject();
        SCOPED_TRACE(i);
        EXPECT_EQ(group["listed"], expected[i].listed);
        EXPECT_EQ(group["missed"], expected[i].missed);
        EXPECT_EQ(group["absent"], expected[i].absent);
    }
    const QString text = QString::fromUtf8(compare({"--classes", classes, "--format", "csv"}).out);
    EXPECT_TRUE(text.contains(QStringLiteral(",Оценок «1»,В списке,Не сдавали,Кто не сдавал\r\n")))
        << text.toStdString();
    // 8Б's row ends in three empty cells, for listed, missed and names: a 0 there would claim that
    // a list had been read.
    EXPECT_TRUE(text.contains(QStringLiteral("8Б,1,4.00,50.0,100.0,100.0,64.0,0,1,0,0,0,,,\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral(",2,1,Вера\r\n")));
    // The total is 2 + 0 + 1 = 3 listed and 1 missed, with the cell for names left empty.
    EXPECT_TRUE(
        text.contains(QStringLiteral("Все,3,4.00,50.0,100.0,100.0,64.0,0,3,0,0,0,3,1,\r\n")));

    // Two files of one class: either could be the one meant.
    writeClassFile(classes + QStringLiteral("/c.cls"), u"8", u"а", {u"Анна"});
    // The letter in c.cls is a small "а", yet the file clashes with a.cls: letters are compared
    // without regard to case. Both paths must be named, so that the user can tell which files to
    // choose between.
    const Outcome twice = compare({"--classes", classes});
    EXPECT_EQ(twice.exitCode, 2);
    EXPECT_TRUE(twice.out.isEmpty());
    EXPECT_TRUE(twice.err.contains(classes + QStringLiteral("/a.cls"))) << twice.err.toStdString();
    EXPECT_TRUE(twice.err.contains(classes + QStringLiteral("/c.cls")));
    // A damaged list: not a class counted as all present.
    writeBytes(classes + QStringLiteral("/c.cls"), "not a class file\r\n");
    // Overwriting c.cls also ended the clash with a.cls, so what stops this run is the unreadable
    // file alone: 1, not 2.
    const Outcome damaged = compare({"--classes", classes});
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_TRUE(damaged.out.isEmpty());
    EXPECT_TRUE(damaged.err.contains(classes + QStringLiteral("/c.cls")))
        << damaged.err.toStdString();
}
