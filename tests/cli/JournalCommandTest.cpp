#include "formats/TMyClassTableKind.h"
#include "formats/TRezultListsKind.h"
#include "tests/cli/CompanionRun.h"
#include "tests/support/LessonFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

AnsiString a(const QString& text) { return wideToAnsi(text); }

// A result of class 9 of the fixture's lesson, of weight-1 rows, right as
// given.
void writeLessonResult(const QString& path, const QString& letter, const QString& fio,
                       const char* when, int mark, std::initializer_list<bool> rows) {
    QDir().mkpath(QFileInfo(path).path());
    TRezultListsKind r;
    r.setMyClass("9");
    r.setMyClassLitera(a(letter));
    r.setMySubject(a(LessonFixture::kSubject));
    r.setMyTheme(a(LessonFixture::kTheme));
    r.setMySubTheme(a(LessonFixture::kLesson));
    r.setMyScript("v1");
    r.setFIO(a(fio));
    r.setMyTestDateTime(when);
    r.setResScore(mark);
    qint32 id = 0;
    for (const bool right : rows) {
        ++id;
        r.ResultTable.AddTResultRecFields(id, 0, a(QStringLiteral("Вопрос %1").arg(id)), {}, {}, {},
                                          1, 1, 30, {}, right ? "ok" : "x", "ok", 1, right);
    }
    r.SaveToFile(path);
}

// The fixture's 9А (see LessonFixture.cpp) with Иванов Пётр's two more
// tries of Законы Ньютона and a 9Б pupil of it; the class file of 9А lists
// Иванов, Белова, Ёлкина as "Елкина  Анна" and Новиков, who took nothing.
class JournalCommand : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Иванов: a.rsl mark 3 at 50 %, g.rsl 5 at 100 %, h.rsl 4 at 25 %.
        writeLessonResult(lesson.folder + "/g.rsl", QStringLiteral("А"),
                          QStringLiteral("Иванов Пётр"), "14.12.2026 9:00:00", 5,
                          {true, true, true, true});
        writeLessonResult(lesson.folder + "/h.rsl", QStringLiteral("А"),
                          QStringLiteral("Иванов Пётр"), "15.12.2026 9:00:00", 4,
                          {true, false, false, false});
        writeLessonResult(results + "/9Б/p.rsl", QStringLiteral("Б"), QStringLiteral("Петров Илья"),
                          "10.12.2026 9:00:00", 2, {false});
        TMyClassTableKind table;
        table.MyClass = "9";
        table.MyClassLitera = a(QStringLiteral("А"));
        for (const char* name : {"Иванов Пётр", "Белова Дарья", "Елкина  Анна", "Новиков Глеб"})
            table.AddTMyStudentRecFields(a(QString::fromUtf8(name)), "1", {}, {}, {}, {}, 0);
        table.SaveToFile(classFile);
    }

    QTemporaryDir dir;
    QString results = dir.filePath(QStringLiteral("Результаты"));
    LessonFixture lesson{results};
    QString classFile = dir.filePath(QStringLiteral("9А.cls"));
};

} // namespace

// The best tries, read from the files: Иванов's g.rsl (100 %), Белова's
// b.rsl (25 % twice, the earlier). Законы Ньютона's mean and figures over
// the same marks 5, 2, 4, 4, 5: mean 4, успеваемость and качество 4/5 =
// 80.0, СОУ (2·100 + 2·64 + 16)/5 = 68.8; Сила трения over Иванов's 5: 100
// each. Not taken: Законы Ньютона by Новиков, Сила трения
// by all but Иванов. Егоров and Зайцев are of 9А but not in the list;
// 9Б's Петров is out.
TEST_F(JournalCommand, JoinsTheClassFileAndShowsTheAttemptsChosen) {
    const QByteArray expected = R"({"lessons": [
          {"MySubject": "Физика", "MyTheme": "Механика", "MySubTheme": "Законы Ньютона",
           "first": "2026-12-10T09:00:00", "success": 80, "quality": 80, "sou": 68.8,
           "notTaken": 1},
          {"MySubject": "Физика", "MyTheme": "Механика", "MySubTheme": "Сила трения",
           "first": "2026-12-13T09:00:00", "success": 100, "quality": 100, "sou": 100,
           "notTaken": 3}],
        "students": [
          {"MyClass": "9", "MyClassLitera": "А", "FIO": "Иванов Пётр", "marks": [[5], [5]],
           "mean": 5, "count": 2, "listed": true},
          {"MyClass": "9", "MyClassLitera": "А", "FIO": "Белова Дарья", "marks": [[2], []],
           "mean": 2, "count": 1, "listed": true},
          {"MyClass": "9", "MyClassLitera": "А", "FIO": "Елкина Анна", "marks": [[4], []],
           "mean": 4, "count": 1, "listed": true},
          {"MyClass": "9", "MyClassLitera": "А", "FIO": "Новиков Глеб", "marks": [[], []],
           "mean": null, "count": 0, "listed": true},
          {"MyClass": "9", "MyClassLitera": "А", "FIO": "Егоров Иван", "marks": [[4], []],
           "mean": 4, "count": 1, "listed": false},
          {"MyClass": "9", "MyClassLitera": "А", "FIO": "Зайцев Олег", "marks": [[5], []],
           "mean": 5, "count": 1, "listed": false}],
        "lessonMeans": [4, 5], "counting": "best",
        "classList": {"file": "%1", "MyClass": "9", "MyClassLitera": "А", "repeated": []}})";
    const Outcome run =
        dalventa({"journal", results, "--class-file", classFile, "--attempts", "best"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.json(),
              QJsonDocument::fromJson(QString::fromUtf8(expected).arg(classFile).toUtf8()));

    // First and last come from the catalogue: Иванов's a.rsl and h.rsl.
    for (const auto& [attempts, mark] : {std::pair{"first", 3}, std::pair{"last", 4}}) {
        const Outcome other =
            dalventa({"journal", results, "--class-file", classFile, "--attempts", attempts});
        EXPECT_EQ(other.json()["students"][0]["marks"][0], QJsonArray{mark}) << attempts;
    }
    // By name; the list's class whatever the case typed.
    const Outcome byName = dalventa(
        {"journal", results, "--class-file", classFile, "--order", "name", "--letter", "а"});
    ASSERT_EQ(byName.exitCode, 0) << byName.err.toStdString();
    QStringList names;
    for (const QJsonValue& student : byName.json()["students"].toArray())
        names.append(student["FIO"].toString());
    EXPECT_EQ(names, (QStringList{"Белова Дарья", "Елкина Анна", "Иванов Пётр", "Новиков Глеб",
                                  "Егоров Иван", "Зайцев Олег"}));
}

// The sheet says whose data it holds, the class list's and which attempts;
// "нет" where a listed pupil took nothing.
TEST_F(JournalCommand, CsvNamesTheClassListAndTheAttempts) {
    const Outcome run = dalventa(
        {"journal", results, "--class-file", classFile, "--attempts", "last", "--format", "csv"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<QStringList> csv = run.csv();
    EXPECT_EQ(csv.value(0), QStringList{"Журнал — 9А — все даты"});
    for (const QStringList& line : {QStringList{"Класс", "9А"}, QStringList{"Попытки", "Последняя"},
                                    QStringList{"Список класса", "9А.cls"},
                                    QStringList{"Новиков Глеб", "нет", "нет", "", "0"},
                                    QStringList{"Егоров Иван (нет в списке)", "4", "", "4.00", "1"},
                                    QStringList{"Не сдавали", "1", "3"}})
        EXPECT_TRUE(csv.contains(line)) << line.join(u',').toStdString();
}

// A name given twice is one row, as the results cannot tell the two
// apart; the journal is made, and says so on the terminal and the sheet.
TEST_F(JournalCommand, WarnsOfANameTheClassFileGivesTwice) {
    TMyClassTableKind table;
    table.MyClass = "9";
    table.MyClassLitera = a(QStringLiteral("А"));
    for (const char* name : {"Иванов Пётр", "Белова Дарья", "иванов петр"})
        table.AddTMyStudentRecFields(a(QString::fromUtf8(name)), "1", {}, {}, {}, {}, 0);
    table.SaveToFile(classFile);

    const Outcome run = dalventa({"journal", results, "--class-file", classFile});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("В списке класса повторяются: Иванов Пётр")))
        << run.err.toStdString();
    EXPECT_EQ(run.json()["classList"]["repeated"], QJsonArray{QStringLiteral("Иванов Пётр")});
    const QJsonArray students = run.json()["students"].toArray();
    EXPECT_EQ(std::count_if(students.begin(), students.end(),
                            [](const QJsonValue& s) {
                                return s["FIO"].toString() == QStringLiteral("Иванов Пётр");
                            }),
              1);

    const Outcome csv =
        dalventa({"journal", results, "--class-file", classFile, "--format", "csv"});
    EXPECT_TRUE(csv.csv().contains(QStringList{"Повторяются в списке", "Иванов Пётр"}));
}

// A class file that cannot be used is a file problem (1), a class that
// disagrees with it a slip of the call (2); a class without results of
// its own in the folder gives nothing (3).
TEST_F(JournalCommand, RefusesAClassFileItCannotUse) {
    const QString missing = dir.filePath(QStringLiteral("нет.cls"));
    const QString other = dir.filePath(QStringLiteral("9Б.cls"));
    TMyClassTableKind table;
    table.MyClass = "9";
    table.MyClassLitera = a(QStringLiteral("В"));
    table.SaveToFile(other);
    const struct {
        QStringList extra;
        int exitCode;
        QString says;
    } cases[] = {
        {{"--class-file", missing},
         1,
         QStringLiteral("Файл списка класса %1 не найден").arg(missing)},
        {{"--class-file", lesson.firstResult},
         1,
         QStringLiteral("Файл %1 не является файлом списка класса").arg(lesson.firstResult)},
        {{"--class-file="}, 2, QStringLiteral("Не указан файл --class-file")},
        {{"--class-file", classFile, "--class", "8"},
         2,
         QStringLiteral("--class 8 не совпадает с классом 9А из файла списка класса %1")
             .arg(classFile)},
        {{"--class-file", classFile, "--letter", "Б"},
         2,
         QStringLiteral("--letter Б не совпадает с классом 9А")},
        {{"--class-file", classFile, "--student", "Иванов Пётр"},
         2,
         QStringLiteral("--class-file не сочетается с --student")},
        {{"--class-file", classFile, "--order", "random"},
         2,
         QStringLiteral("Неизвестный порядок random: нужно file или name")},
        {{"--attempts", "worst"}, 2, QStringLiteral("Неизвестный выбор попыток worst")},
        {{"--class-file", other},
         3,
         QStringLiteral("Ничего не найдено: нет результатов класса 9В")},
    };
    for (const auto& c : cases) {
        const Outcome run = dalventa(QStringList{"journal", results} + c.extra);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.extra.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.says)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}
