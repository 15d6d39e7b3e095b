/*
 * Runs the dalventa program in a process of its own and judges it by what a user or script sees:
 * the exit code, the two output streams and the files left behind. The fixture first writes three
 * pupils' results into a fresh temporary folder; a test may add results, class files or lessons
 * before it calls the program. Input files come partly from the project's own format classes and
 * partly from bytes spelled out in the test, and what the program writes is read back as JSON,
 * CSV, raw bytes or through those classes. The expected exit codes are 0 for success, 1 for work
 * that failed, 2 for wrong usage and 3 for filters that found nothing.
 */
#include "common/CsvText.h"
#include "common/DateTimeValue.h"
#include "formats/TMyClassTableKind.h"
#include "formats/TRezultListsKind.h"
#include "formats/WaveFile.h"
#include "tests/cli/CompanionRun.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A whole hour of a day in December 2026: at(11, 23) is 11 December, 23:00. The hour has to be 0
// to 23, as QTime is invalid beyond that.
QDateTime at(int day, int hour) { return QDateTime(QDate(2026, 12, day), QTime(hour, 0)); }

// Google Test builds a new object for each test, so files written by one test are not in the
// folder of the next. The expected lists below count on exactly the three results of SetUp; a
// fourth one there would change many of them.
class Companion : public ::testing::Test {
protected:
    // The three differ so that a wrong filter or order shows. By name the order is Агеева, Иванов,
    // Петров; by date it is Агеева (10th), Петров (11th), Иванов (12th). Two share class 9, two
    // the letter А and two the subject Физика, but no pair shares all three.
    void SetUp() override {
        result("9Б/Химия/b.rsl", u"Агеева Анна", u"9", u"Б", u"Химия", at(10, 9), 5);
        result("9А/Физика/a.rsl", u"Иванов Кирилл", u"9", u"А", u"Физика", at(12, 10), 3);
        // The late hour matters: a filter with --to 11.12.2026 must still pass a result of 23:00
        // that day, so the bound has to cover the whole day and not stop at midnight.
        result("10А/Физика/c.rsl", u"Петров Глеб", u"10", u"А", u"Физика", at(11, 23), 4);
    }

    // Saves one result under the results folder, with the same single question and answer in each.
    // Left out, the lesson type is 0 and the theme and lesson are empty texts, which is why the
    // stats calls below pass empty --theme and --lesson values.
    void result(const char* relative, const char16_t* fio, const char16_t* cls,
                const char16_t* letter, const char16_t* subject, const QDateTime& when, int mark,
                int lessonType = 0, const char16_t* theme = u"", const char16_t* lesson = u"") {
        const QString path = results + u'/' + QString::fromUtf8(relative);
        // Creates the results folder as well as the class and subject folders; nothing else in the
        // fixture does.
        QDir().mkpath(QFileInfo(path).path());
        TRezultListsKind r;
        r.setFIO(wideToAnsi(QStringView(fio)));
        r.setMyClass(wideToAnsi(QStringView(cls)));
        r.setMyClassLitera(wideToAnsi(QStringView(letter)));
        r.setMySubject(wideToAnsi(QStringView(subject)));
        r.setMyTheme(wideToAnsi(QStringView(theme)));
        r.setMySubTheme(wideToAnsi(QStringView(lesson)));
        r.setMyLessonType(lessonType);
        r.setMyScript("v1");
        r.setResScore(mark);
        // The date is kept as text with no leading zero in the hour: at(10, 9) is stored as
        // "10.12.2026 9:00:00". The program gives it back in ISO form, 2026-12-10T09:00:00.
        r.setMyTestDateTime(when.toString(QStringLiteral("dd.MM.yyyy H:mm:ss")).toLatin1());
        // The comma and the double quotes in the question make any CSV of it depend on correct
        // quoting. The 2 and the 30 come back in the show grid as the points for a right answer
        // and the seconds allowed.
        r.ResultTable.AddTResultRecFields(1, 0, wideToAnsi(u"Вопрос, с \"кавычками\""), {}, {}, {},
                                          1, 2, 30, {}, "4", "4", 1, true);
        r.MyAnswerList.AddTAnswerRecFields(1, 1, "4", {}, {}, {}, true, {});
        r.SaveToFile(path);
    }

    // Gives the pupils' names in the order the scan printed them. It expects exit code 0, so a
    // filter that should find nobody, which ends with code 3, has to be tested by calling dalventa
    // directly.
    QStringList scanStudents(QStringList extra) {
        const Outcome run = dalventa(QStringList{"scan", results, "--format", "json"} + extra);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        QStringList names;
        for (const QJsonValue& v : run.json().array())
            names.append(v.toObject().value(QStringLiteral("FIO")).toString());
        return names;
    }

    // Has to stay above results, whose initialiser calls dir.filePath: members are initialised in
    // the order they are declared. The folder and all in it are removed when the test's object is
    // destroyed.
    QTemporaryDir dir;
    QString results = dir.filePath(QStringLiteral("Результаты"));
};

} // namespace

TEST_F(Companion, ScanFiltersAndSortsAsTheViewer) {
    // With no --sort the list goes by name, not by folder: Агеева comes first though her folder 9Б
    // sorts after 9А.
    EXPECT_EQ(scanStudents({}), (QStringList{"Агеева Анна", "Иванов Кирилл", "Петров Глеб"}));
    EXPECT_EQ(scanStudents({"--class", "9"}), (QStringList{"Агеева Анна", "Иванов Кирилл"}));
    // "Все" as a class means no class filter, so Петров of class 10 stays in. Filters are joined
    // by "and": Агеева fails on both subject and letter.
    EXPECT_EQ(scanStudents({"--class", "Все", "--subject", "Физика", "--letter", "А"}),
              (QStringList{"Иванов Кирилл", "Петров Глеб"}));
    EXPECT_EQ(scanStudents({"--student", "Петров Глеб"}), QStringList{"Петров Глеб"});
    // Both bounds are inclusive, so the same day given twice selects that one day; the result of
    // 23:00 on the 11th is found.
    EXPECT_EQ(scanStudents({"--from", "11.12.2026", "--to", "11.12.2026"}),
              QStringList{"Петров Глеб"});
    EXPECT_EQ(scanStudents({"--from", "11.12.2026"}),
              (QStringList{"Иванов Кирилл", "Петров Глеб"}));
    EXPECT_EQ(scanStudents({"--to", "10.12.2026"}), QStringList{"Агеева Анна"});
    EXPECT_EQ(scanStudents({"--sort", "student-desc"}),
              (QStringList{"Петров Глеб", "Иванов Кирилл", "Агеева Анна"}));
    // Here the order differs from the one by name, as Петров's result is a day older than
    // Иванов's.
    EXPECT_EQ(scanStudents({"--sort", "date"}),
              (QStringList{"Агеева Анна", "Петров Глеб", "Иванов Кирилл"}));
    EXPECT_EQ(scanStudents({"--sort", "date-desc"}),
              (QStringList{"Иванов Кирилл", "Петров Глеб", "Агеева Анна"}));
}

TEST_F(Companion, ScanWritesCsvAndJsonWithTheFieldsInOrder) {
    const Outcome csv = dalventa({"scan", results});
    ASSERT_EQ(csv.exitCode, 0);
    // The CSV opens with the UTF-8 byte order mark.
    EXPECT_TRUE(csv.out.startsWith("\xEF\xBB\xBF"));
    const QList<QStringList> records = csv.csv();
    // The heading record and the three results.
    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(records[0],
              (QStringList{"MyClass", "MyClassLitera", "MySubject", "MyTheme", "MySubTheme",
                           "MyScript", "MyLessonType", "FIO", "ResScore", "MyDateTime", "FN"}));
    // Empty theme and lesson stay as empty fields, so that the later columns keep their places. FN
    // is the path of the file under the folder as it was given to scan.
    EXPECT_EQ(records[1],
              (QStringList{"9", "Б", "Химия", "", "", "v1", "0", "Агеева Анна", "5",
                           "2026-12-10T09:00:00", results + QStringLiteral("/9Б/Химия/b.rsl")}));

    const Outcome json = dalventa({"scan", results, "--format", "json"});
    const QJsonObject first = json.json().array().first().toObject();
    // In JSON the mark is a number, where the CSV above holds it as the text "5".
    EXPECT_EQ(first.value(QStringLiteral("ResScore")), QJsonValue(5));
    EXPECT_EQ(first.value(QStringLiteral("MyDateTime")).toString(),
              QStringLiteral("2026-12-10T09:00:00"));
    // The order is looked up in the raw bytes because QJsonObject sorts its keys and would lose
    // it. The quotes around MyClass keep MyClassLitera from matching.
    EXPECT_TRUE(json.out.indexOf("\"MyClass\"") < json.out.indexOf("\"FN\""));
}

TEST_F(Companion, ScanOfAMissingFolderFailsWithTheMessage) {
    const Outcome run = dalventa({"scan", dir.filePath(QStringLiteral("нет"))});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("не сущеcтвует"))) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    // An unknown sort key, a date in ISO form and a scan with no folder named are wrong usage,
    // with the same code 2 as the missing folder.
    EXPECT_EQ(dalventa({"scan", results, "--sort", "mark"}).exitCode, 2);
    EXPECT_EQ(dalventa({"scan", results, "--from", "2026-12-01"}).exitCode, 2);
    EXPECT_EQ(dalventa({"scan"}).exitCode, 2);
}

// Output that cannot be written is a failure: a full disk or a reader that
// went away ends with a message in Russian and exit code 1, never 0.
TEST_F(Companion, OutputThatCannotBeWrittenFails) {
    const QString one = results + QStringLiteral("/9А/Физика/a.rsl");
    // One command for each kind of output: a list, a single result, a journal, and the help and
    // version texts, which must notice a failed write too.
    const QStringList commands[] = {
        {"scan", results}, {"show", one}, {"journal", results}, {"--help"}, {"--version"}};
    const struct {
        Output output;
        const char16_t* reason;
    } outputs[] = {
        {Output::FullDisk, u"на диске нет места"},
        {Output::ClosedPipe, u"программа, читавшая вывод, завершилась"},
    };
    for (const QStringList& command : commands)
        for (const auto& o : outputs) {
            const Outcome run = dalventa(command, o.output);
            EXPECT_EQ(run.exitCode, 1) << command.join(u' ').toStdString();
            // The whole error stream is compared, so the message has to be the only thing on it:
            // one line with the reason, and no second complaint after it.
            EXPECT_EQ(run.err, QStringLiteral("Не удалось вывести результат: ") +
                                   QString::fromUtf16(o.reason) + u'\n');
        }
}

// A scan that could not read every result says so and fails, rather than
// passing a part of the list off as the whole.
TEST_F(Companion, ScanThatCouldNotReadEveryResultFails) {
    // The link ends in .rsl and lies in a class folder, so the scan meets it among the results.
    // The folder 9А is there already from SetUp; QFile::link would fail without it.
    ASSERT_TRUE(QFile::link(QString::fromLatin1(kUnreadableFile),
                            results + QStringLiteral("/9А/сбой.rsl")));
    const Outcome run = dalventa({"scan", results});
    EXPECT_EQ(run.exitCode, 1);
    // The three results of SetUp can be read, yet none of them may be printed once the scan has
    // failed.
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains(QStringLiteral("Просмотр папки ") + results +
                                 QStringLiteral(" не завершён")))
        << run.err.toStdString();
}

TEST_F(Companion, ShowGivesTheWholeResult) {
    const QString file = results + QStringLiteral("/9Б/Химия/b.rsl");
    const QJsonObject result = dalventa({"show", file}).json().object();
    const QJsonObject header = result.value(QStringLiteral("header")).toObject();
    // The exact counts here and for the row and the answer below make a field that is added or
    // dropped fail the test, even one whose value is not compared.
    EXPECT_EQ(header.size(), 14);
    EXPECT_EQ(header.value(QStringLiteral("FIO")).toString(), QStringLiteral("Агеева Анна"));
    EXPECT_EQ(header.value(QStringLiteral("ResScore")), QJsonValue(5));
    const QJsonObject row = result.value(QStringLiteral("rows")).toArray().first().toObject();
    EXPECT_EQ(row.size(), 14);
    EXPECT_EQ(row.value(QStringLiteral("MyTestText")).toString(),
              QStringLiteral("Вопрос, с \"кавычками\""));
    EXPECT_EQ(row.value(QStringLiteral("Veryty")), QJsonValue(true));
    const QJsonObject answer = result.value(QStringLiteral("answers")).toArray().first().toObject();
    EXPECT_EQ(answer.size(), 8);
    EXPECT_EQ(answer.value(QStringLiteral("VerytyAnswer")), QJsonValue(true));

    const QList<QStringList> grid = dalventa({"show", file, "--format", "csv"}).csv();
    // The heading record and the one question that each result of the fixture holds.
    ASSERT_EQ(grid.size(), 2);
    EXPECT_EQ(grid[0], (QStringList{"№", "Текст теста (вопроса)", "Баллов за правильный ответ",
                                    "Время на ответ в секундах", "Ответ ученика",
                                    "Правильный ответ", "Правильность", "Баллов получено"}));
    // The correctness that JSON gives as true is written as the word "Правильно" in the grid, and
    // the quoted question comes back whole, with its comma and quotes, once the CSV is parsed.
    EXPECT_EQ(grid[1],
              (QStringList{"1", "Вопрос, с \"кавычками\"", "2", "30", "4", "4", "Правильно", "2"}));

    // The name ends in .rsl but the content begins as a class file does, so the refusal must come
    // from the content. The loop expects the same of a file that does not exist: code 1 and its
    // path in the message.
    const QString notAResult = dir.filePath(QStringLiteral("x.rsl"));
    writeBytes(notAResult, "cls\r\n");
    for (const QString& bad : {notAResult, dir.filePath(QStringLiteral("missing.rsl"))}) {
        const Outcome run = dalventa({"show", bad});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains(bad));
    }
}

TEST_F(Companion, ClassCheckCodes) {
    const QString path = dir.filePath(QStringLiteral("9a.cls"));
    // The first two files differ only in the last line, where 4 is accepted and 5 gives -10. The
    // third has the first word in capitals and nothing after it, and gives -20. Only the check's
    // code 0 goes with exit code 0.
    const struct {
        QByteArray bytes;
        const char* code;
        int exitCode;
    } cases[] = {
        {ansiLines({"cls", "9", "А", "0", "4"}), "0", 0},
        {ansiLines({"cls", "9", "А", "0", "5"}), "-10", 1},
        {ansiLines({"CLS"}), "-20", 1},
    };
    for (const auto& c : cases) {
        writeBytes(path, c.bytes);
        const Outcome run = dalventa({"class-check", path});
        EXPECT_EQ(run.exitCode, c.exitCode);
        // The output begins with the code, then a blank; the words after it are not compared. A
        // code of "-10" is thus matched whole and not as the beginning of a longer one.
        EXPECT_EQ(QString::fromUtf8(run.out).section(u' ', 0, 0), QString::fromLatin1(c.code));
    }
    const Outcome missing = dalventa({"class-check", dir.filePath(QStringLiteral("none.cls"))});
    EXPECT_EQ(missing.exitCode, 1);
    // A file that is not there is an answer of the check like the others, given on standard output
    // with the code -100.
    EXPECT_TRUE(missing.out.startsWith("-100 "));
}

TEST_F(Companion, ClassImportAndShowKeepPasswordsOutOfSight) {
    const QString csv = dir.filePath(QStringLiteral("9а.csv"));
    // Each record tries something of its own: a byte order mark before the headings, a comma
    // inside quotes, doubled quotes that stand for one, an empty folder, and a column "note" that
    // the import does not know and must pass over.
    writeBytes(csv, QStringLiteral("\uFEFFname,password,folder,note\r\n"
                                   "\"Иванов, Пётр\",p1,/дом/иванов,x\r\n"
                                   "\"Ольга \"\"Оля\"\" Ёлкина\",p2,,\r\n")
                        .toUtf8());
    const QString cls = dir.filePath(QStringLiteral("9а.cls"));
    ASSERT_EQ(dalventa({"class-import", csv, cls, "--class", "9", "--letter", "А"}).exitCode, 0);
    // The file is read back through the format class rather than by class-show, so that a mistake
    // shared by the import and the show commands could not hide.
    TMyClassTableKind table;
    table.LoadFromFile(cls);
    ASSERT_EQ(table.Count(), 2);
    EXPECT_EQ(ansiToWide(table.GetMyName(0)), QStringLiteral("Иванов, Пётр"));
    EXPECT_EQ(ansiToWide(table.GetMyName(1)), QStringLiteral("Ольга \"Оля\" Ёлкина"));
    EXPECT_EQ(table.GetMyPassword(0), AnsiString("p1"));
    EXPECT_EQ(table.GetStudentDir(0), QStringLiteral("/дом/иванов"));
    EXPECT_EQ(ansiToWide(table.MyClassLitera), QStringLiteral("А"));

    // The second import names another class, 10Б, so that an overwrite would change the bytes.
    // Without --force the existing file must stay byte for byte; with it the file is replaced.
    const QByteArray before = readBytes(cls);
    const Outcome refused = dalventa({"class-import", csv, cls, "--class", "10", "--letter", "Б"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(readBytes(cls), before);
    EXPECT_EQ(
        dalventa({"class-import", csv, cls, "--class", "10", "--letter", "Б", "--force"}).exitCode,
        0);
    EXPECT_NE(readBytes(cls), before);

    const QJsonObject shown = dalventa({"class-show", cls}).json().object();
    // Class 10 shows that the forced import took effect, as the first one wrote 9.
    EXPECT_EQ(shown.value(QStringLiteral("MyClass")).toString(), QStringLiteral("10"));
    const QJsonObject student =
        shown.value(QStringLiteral("students")).toArray().first().toObject();
    EXPECT_EQ(student.value(QStringLiteral("MyName")).toString(), QStringLiteral("Иванов, Пётр"));
    // The key itself has to be missing, not just empty. With --show-passwords it is there with the
    // password as given, and the CSV leaves the column out of its headings by the same rule.
    EXPECT_FALSE(student.contains(QStringLiteral("MyPassword")));
    const QJsonObject withPasswords =
        dalventa({"class-show", cls, "--show-passwords"}).json().object();
    EXPECT_EQ(withPasswords.value(QStringLiteral("students"))
                  .toArray()[1]
                  .toObject()
                  .value(QStringLiteral("MyPassword")),
              QJsonValue(QStringLiteral("p2")));
    const QList<QStringList> rows = dalventa({"class-show", cls, "--format", "csv"}).csv();
    EXPECT_FALSE(rows.first().contains(QStringLiteral("MyPassword")));
    EXPECT_EQ(rows.size(), 3);

    // --force does not stand in for --class and --letter: leaving them out is wrong usage, code 2.
    // A CSV given to class-show is a file that cannot be read as a class, code 1.
    EXPECT_EQ(dalventa({"class-import", csv, cls, "--force"}).exitCode, 2);
    EXPECT_EQ(dalventa({"class-show", csv}).exitCode, 1);
}

// A text the class file's code page cannot hold is refused, not stored with
// "?" in its place: a password would no longer be the one given. No file is
// written, and one that was there stays.
TEST_F(Companion, ClassImportRefusesTextTheClassFileCannotHold) {
    const struct {
        const char* csv;
        const char* letter;
        const char* told;
    } cases[] = {
        {"name,password\r\nИванов Пётр,p1\r\nMüller Jörg,p2\r\n", "А",
         "Строка 3, столбец name: в значении «Müller Jörg»"},
        {"name,password\r\nИванов Пётр,pässwörd\r\n", "А", "Строка 2, столбец password"},
        {"name,folder\r\nИванов Пётр,/home/jörg\r\n", "А", "Строка 2, столбец folder"},
        {"name\r\nИванов Пётр\r\n", "Ä", "Параметр --letter: в значении «Ä»"},
    };
    const QString csv = dir.filePath(QStringLiteral("9а.csv"));
    const QString cls = dir.filePath(QStringLiteral("9а.cls"));
    for (const auto& c : cases)
        for (bool existing : {false, true}) {
            writeBytes(csv, QByteArray(c.csv));
            QFile::remove(cls);
            if (existing)
                writeBytes(cls, "older");
            // With --force the file already there cannot be the reason for the refusal; only the
            // text can.
            const Outcome refused = dalventa(
                {"class-import", csv, cls, "--class", "9", "--letter", c.letter, "--force"});
            EXPECT_EQ(refused.exitCode, 1);
            EXPECT_TRUE(refused.err.startsWith(QString::fromUtf8(c.told)))
                << refused.err.toStdString();
            // What was there before decides: no file appears where there was none, and the older
            // one is still in place.
            EXPECT_EQ(QFile::exists(cls), existing);
            if (existing) {
                EXPECT_EQ(readBytes(cls), QByteArray("older"));
            }
        }
}

TEST_F(Companion, LessonHeaderNeverShowsTheAuthorsPassword) {
    const QString lesson = dir.filePath(QStringLiteral("урок.tst"));
    QByteArray bytes;
    // The lines of a lesson's beginning, in the order the program reads them: the first is the
    // identifier that --id must match, the third the subject, the eighth the author's password and
    // the tenth the 2700 expected as iSecondForAll.
    for (const char* line : {"lesson_v1", "9", "Физика", "Механика", "Законы", "v3", "2", "секрет",
                             "Ёлкин П. П.", "2700", "", "0", "0", ""})
        bytes.append(line).append("\r\n");
    writeBytes(lesson, bytes);
    const Outcome run = dalventa({"lesson-header", lesson, "--id", "lesson_v1"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject header = run.json().object();
    EXPECT_EQ(header.value(QStringLiteral("MySubject")).toString(), QStringLiteral("Физика"));
    EXPECT_EQ(header.value(QStringLiteral("iSecondForAll")), QJsonValue(2700));
    EXPECT_FALSE(header.contains(QStringLiteral("AuthorPassword")));
    // Besides the missing key, the password's text is looked for in the whole output, so it may
    // not turn up under another key either. The file and the JSON are both UTF-8, so the bytes can
    // be compared directly.
    EXPECT_FALSE(run.out.contains("секрет"));
    // An identifier that differs from the file's first line is a failure, code 1; no --id at all
    // is wrong usage, code 2.
    EXPECT_EQ(dalventa({"lesson-header", lesson, "--id", "other"}).exitCode, 1);
    EXPECT_EQ(dalventa({"lesson-header", lesson}).exitCode, 2);
}

TEST_F(Companion, NewWaveWritesTheEmptyWaveOnce) {
    const QString wave = dir.filePath(QStringLiteral("вопрос.wav"));
    ASSERT_EQ(dalventa({"new-wave", wave}).exitCode, 0);
    EXPECT_EQ(readBytes(wave), WaveFile::emptyWave());
    // Other bytes take the place of the empty wave, so that the refusal without --force can be
    // told from a second writing of the same content.
    writeBytes(wave, "recorded");
    EXPECT_EQ(dalventa({"new-wave", wave}).exitCode, 1);
    EXPECT_EQ(readBytes(wave), QByteArray("recorded"));
    EXPECT_EQ(dalventa({"new-wave", wave, "--force"}).exitCode, 0);
    EXPECT_EQ(readBytes(wave).size(), 4163);
}

TEST_F(Companion, HelpIsInRussian) {
    const Outcome overview = dalventa({"--help"});
    EXPECT_EQ(overview.exitCode, 0);
    EXPECT_TRUE(QString::fromUtf8(overview.out).contains(QStringLiteral("Команды:")));
    EXPECT_TRUE(QString::fromUtf8(overview.out).contains(QStringLiteral("Коды возврата:")));
    // The line for code 3 in the list of exit codes: the number set in by two blanks, with its
    // explanation after two more.
    EXPECT_TRUE(QString::fromUtf8(overview.out).contains(QStringLiteral("\n  3  ")));
    const Outcome scanHelp = dalventa({"scan", "--help"});
    EXPECT_EQ(scanHelp.exitCode, 0);
    EXPECT_TRUE(QString::fromUtf8(scanHelp.out).startsWith(QStringLiteral("dalventa scan ПАПКА")));
    // What a script relies on is told where it is used.
    for (const char* command : {"scan", "journal", "stats"}) {
        // These three commands take the filters, so the help of each must tell that letter case is
        // ignored, that "ё" equals "е", what code 3 means and that a formula gets an apostrophe.
        const QString help = QString::fromUtf8(dalventa({command, "--help"}).out);
        for (const char16_t* told : {u"без учёта регистра", u"«ё» в них равна «е»",
                                     u"код возврата 3", u"с апострофом впереди"})
            EXPECT_TRUE(help.contains(QString::fromUtf16(told))) << command;
    }
    const Outcome unknown = dalventa({"export"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("Неизвестная команда export")));
    EXPECT_EQ(dalventa({"scan", results, "--colour", "red"}).exitCode, 2);
    // Written with "=", the unknown option is named in the message without its value.
    EXPECT_TRUE(dalventa({"scan", results, "--colour=red"})
                    .err.startsWith(QStringLiteral("Неизвестный параметр --colour")));
    // Every complaint about the options is in Russian, whatever the form.
    const struct {
        QStringList words;
        const char16_t* error;
    } wrong[] = {
        {{"scan", results, "--format"}, u"Не указано значение параметра --format"},
        {{"scan", results, "-class"}, u"Не указано значение параметра --class"},
        {{"class-import", "a.csv", "9.cls", "--force=yes"},
         u"Параметр --force не принимает значения"},
        {{"show", "--", "--format"}, u"Файл --format не найден"},
    };
    for (const auto& w : wrong) {
        const Outcome outcome = dalventa(w.words);
        EXPECT_NE(outcome.exitCode, 0) << w.words.join(u' ').toStdString();
        EXPECT_TRUE(outcome.err.startsWith(QString::fromUtf16(w.error)))
            << outcome.err.toStdString();
    }
}

// The version is the project's, asked before any command.
TEST_F(Companion, VersionIsTheProjects) {
    const Outcome run = dalventa({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QByteArray("dalventa " DALVENTA_VERSION "\n"));
    // The comparison above takes the version from the same build setting as the program, so it
    // would pass with a malformed one; this asks for three numbers with dots between them.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^dalventa \\d+\\.\\d+\\.\\d+\n$"))
                    .match(QString::fromUtf8(run.out))
                    .hasMatch())
        << run.out.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

// Filters that pass no record give no list, journal or statistics at all:
// "Ничего не найдено", exit code 3 and no --output file, one that was there
// left as it was. Filters that pass some say nothing on the error stream.
TEST_F(Companion, NothingFoundEndsWithCodeThreeAndWritesNoFile) {
    // The fixture's Физика results have no theme and no lesson, and the empty values select just
    // those. As it stands the command finds Иванов and Петров; with --class 11 added it finds
    // nobody.
    const QStringList stats = {"stats",   results,   "--subject", "Физика",
                               "--theme", QString(), "--lesson",  QString()};
    // In the case of letter Б with Физика each filter passes somebody on its own, Агеева by letter
    // and the other two by subject; only together do they pass none.
    const struct {
        QStringList words;
        bool found;
    } cases[] = {
        {{"scan", results, "--class", "11"}, false},
        {{"scan", results, "--student", "Никто", "--format", "json"}, false},
        {{"scan", results, "--from", "01.01.2027"}, false},
        {{"journal", results, "--subject", "История"}, false},
        {{"journal", results, "--letter", "Б", "--subject", "Физика"}, false},
        {stats + QStringList{"--class", "11"}, false},
        {{"scan", results, "--class", "9"}, true},
        {{"journal", results, "--letter", "Б"}, true},
        {stats, true},
    };
    const QString file = dir.filePath(QStringLiteral("отчёт.json"));
    for (const auto& c : cases) {
        const std::string called = c.words.join(u' ').toStdString();
        const Outcome printed = dalventa(c.words);
        EXPECT_EQ(printed.exitCode, c.found ? 0 : 3) << called;
        EXPECT_EQ(printed.out.isEmpty(), !c.found) << called;
        EXPECT_EQ(printed.err.startsWith(QStringLiteral("Ничего не найдено")), !c.found)
            << called << printed.err.toStdString();
        if (c.found) {
            EXPECT_TRUE(printed.err.isEmpty()) << called << printed.err.toStdString();
        }
        // Tried with no file and with one already there. When records are found, --output replaces
        // an earlier file without asking for --force.
        for (bool earlier : {false, true}) {
            QFile::remove(file);
            if (earlier)
                writeBytes(file, "earlier");
            const Outcome written = dalventa(c.words + QStringList{"--output", file});
            EXPECT_EQ(written.exitCode, c.found ? 0 : 3) << called;
            // "none" stands for a file that does not exist, so that an empty file, created and
            // then left, is not mistaken for no file.
            if (c.found)
                EXPECT_NE(readBytes(file), QByteArray(earlier ? "earlier" : "")) << called;
            else
                EXPECT_EQ(QFile::exists(file) ? readBytes(file) : QByteArray("none"),
                          QByteArray(earlier ? "earlier" : "none"))
                    << called;
        }
    }
}

// The lesson's section, its title and its type narrow the list as the
// viewer's filters do; a type that names none is a slip, told before any
// file is read.
TEST_F(Companion, ScanFiltersByLessonAndLessonType) {
    // The three new results have the types 3, 2 and 1 while those of SetUp keep 0. Орлова and Зуев
    // share a lesson title under different themes, and Орлова and Носов share a theme, so neither
    // filter can stand in for the other.
    result("9А/Физика/n1.rsl", u"Орлова Ева", u"9", u"А", u"Физика", at(14, 9), 4, 3, u"Механика",
           u"Законы Ньютона");
    result("9А/Физика/n2.rsl", u"Носов Лев", u"9", u"А", u"Физика", at(14, 10), 5, 2, u"Механика",
           u"Импульс");
    result("9А/Физика/n3.rsl", u"Зуев Ян", u"9", u"А", u"Физика", at(15, 9), 3, 1, u"Оптика",
           u"Законы Ньютона");
    // Types are given by number or by word, several with commas between them, a blank after the
    // comma allowed. The word "тренировочный" covers both 0 and 1: within class 9 it finds Агеева
    // and Иванов, who have 0, and Зуев, who has 1. "Законы" finds nobody, as a title must match
    // whole.
    const struct {
        QStringList filters;
        QStringList found;
    } cases[] = {
        {{"--type", "3"}, {"Орлова Ева"}},
        {{"--type", "2,3"}, {"Носов Лев", "Орлова Ева"}},
        {{"--type", "опрос, Контрольная"}, {"Носов Лев", "Орлова Ева"}},
        {{"--type", "тренировочный", "--class", "9"}, {"Агеева Анна", "Зуев Ян", "Иванов Кирилл"}},
        {{"--type", "1"}, {"Зуев Ян"}},
        {{"--lesson", "законы ньютона"}, {"Зуев Ян", "Орлова Ева"}},
        {{"--lesson", "Законы Ньютона", "--theme", "механика"}, {"Орлова Ева"}},
        {{"--theme", "Механика", "--type", "2"}, {"Носов Лев"}},
        {{"--lesson", "Законы"}, {}},
    };
    // scanStudents is no use here, since it would count the code 3 of the empty case as an error.
    for (const auto& c : cases) {
        const Outcome run = dalventa(QStringList{"scan", results, "--format", "json"} + c.filters);
        QStringList names;
        for (const QJsonValue& v : run.json().array())
            names.append(v[QStringLiteral("FIO")].toString());
        EXPECT_EQ(names, c.found) << c.filters.join(u' ').toStdString();
        EXPECT_EQ(run.exitCode, c.found.isEmpty() ? 3 : 0) << c.filters.join(u' ').toStdString();
    }
    // The first by name is Агеева, with type 0. The list keeps the stored number, though the
    // filter's word treats 0 and 1 alike.
    EXPECT_EQ(
        dalventa({"scan", results, "--format", "json"}).json()[0][QStringLiteral("MyLessonType")],
        QJsonValue(0));
    // The numbers just outside 0 to 3, an unknown word, an empty text and a comma with nothing
    // after it.
    for (const char* wrong : {"4", "-1", "экзамен", "", "2,"}) {
        const Outcome run = dalventa({"scan", results, "--type", wrong});
        EXPECT_EQ(run.exitCode, 2) << wrong;
        EXPECT_TRUE(run.err.contains("--type")) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

// A typed filter finds what the results hold whatever the letter case, and
// "ё" and "е" alike, in scan and in journal; still the whole text, never a
// part of it.
TEST_F(Companion, TextFiltersIgnoreLetterCaseAndTakeYoForYe) {
    // Adds what SetUp lacks: a name with "ё" and the letter В, whose small form must find it.
    result("8В/Физика/g.rsl", u"Гусева Алёна", u"8", u"В", u"Физика", at(13, 9), 4);
    // "гусёва алена" has "ё" where the result has "е" and the other way round, so both sides have
    // to be folded, not just the typed text. "все" in any letter case still means no filter.
    const struct {
        QStringList filters;
        QStringList found;
    } cases[] = {
        {{"--letter", "в"}, {"Гусева Алёна"}},
        {{"--letter", "б"}, {"Агеева Анна"}},
        {{"--subject", "физика", "--class", "10"}, {"Петров Глеб"}},
        {{"--subject", "ХИМИЯ"}, {"Агеева Анна"}},
        {{"--student", "Гусева Алена"}, {"Гусева Алёна"}},
        {{"--student", "ГУСЕВА АЛЁНА"}, {"Гусева Алёна"}},
        {{"--student", "гусёва алена", "--letter", "в"}, {"Гусева Алёна"}},
        {{"--class", "все", "--letter", "ВСЕ", "--subject", "химия"}, {"Агеева Анна"}},
        {{"--student", "Гусева"}, {}},
        {{"--student", "Гусева Алина"}, {}},
        {{"--letter", "a"}, {}}, // a Latin "a" is not the Cyrillic "А"
    };
    for (const char* command : {"scan", "journal"})
        for (const auto& c : cases) {
            const Outcome run =
                dalventa(QStringList{command, results, "--format", "json"} + c.filters);
            // scan prints an array, journal an object with the pupils under "students". When
            // nothing is found the output is empty and parses to a null document, which gives an
            // empty list by the second way.
            const QJsonArray records = run.json().isArray()
                                           ? run.json().array()
                                           : run.json()[QStringLiteral("students")].toArray();
            QStringList names;
            for (const QJsonValue& v : records)
                names.append(v[QStringLiteral("FIO")].toString());
            const std::string called = command + (u' ' + c.filters.join(u' ')).toStdString();
            EXPECT_EQ(names, c.found) << called;
            EXPECT_EQ(run.exitCode, c.found.isEmpty() ? 3 : 0) << called;
        }
}

// A pupil named as a formula is written into every CSV as text, quoted and
// behind a single quote, never as a cell a spreadsheet would run; JSON
// keeps the name exactly.
TEST_F(Companion, EveryCsvWritesAFormulaAsText) {
    const QString formula = QStringLiteral("=1+1");
    // Built by hand rather than by result(), because the question's text must be the formula too,
    // for the show command. The date, later than those of SetUp, lets the stats call below pick
    // out this pupil alone with --from.
    TRezultListsKind r;
    r.setFIO(wideToAnsi(formula));
    r.setMyClass("9");
    r.setMyClassLitera(wideToAnsi(u"А"));
    r.setMySubject(wideToAnsi(u"Физика"));
    r.setMyTestDateTime("14.12.2026 9:00:00");
    r.setResScore(5);
    r.ResultTable.AddTResultRecFields(1, 0, wideToAnsi(formula), {}, {}, {}, 1, 1, 30, {}, "2", "2",
                                      1, true);
    r.SaveToFile(results + QStringLiteral("/9А/Физика/formula.rsl"));
    TMyClassTableKind table;
    table.MyClass = "9";
    table.MyClassLitera = wideToAnsi(u"А");
    table.AddTMyStudentRecFields(wideToAnsi(formula), "p", {}, {}, {}, {}, 0);
    const QString cls = dir.filePath(QStringLiteral("9а.cls"));
    table.SaveToFile(cls);

    const QStringList commands[] = {
        {"scan", results, "--student", formula},
        {"journal", results, "--student", formula, "--format", "csv"},
        // With the answers' table, whose pupils and answers are texts too.
        {"stats", results, "--subject", "Физика", "--theme", "", "--lesson", "", "--from",
         "14.12.2026", "--format", "csv", "--responses"},
        {"class-show", cls, "--format", "csv"},
        {"show", results + QStringLiteral("/9А/Физика/formula.rsl"), "--format", "csv"},
    };
    // A whole field that reads "'=1+1" in its double quotes, at the start of a line or after a
    // comma, and followed by a comma or the line's CR LF. The raw text is searched because parsing
    // the CSV would take the quotes away.
    static const QRegularExpression asText(QStringLiteral("(^|,)\"'=1\\+1\"(,|\r$)"),
                                           QRegularExpression::MultilineOption);
    // The same text bare at the start of a field, with neither quote nor apostrophe before it.
    static const QRegularExpression asFormula(QStringLiteral("(^|,)=1\\+1"),
                                              QRegularExpression::MultilineOption);
    for (const QStringList& command : commands) {
        const Outcome run = dalventa(command);
        const QString csv = QString::fromUtf8(run.out);
        const std::string called = command.first().toStdString();
        EXPECT_EQ(run.exitCode, 0) << called << run.err.toStdString();
        EXPECT_TRUE(asText.match(csv).hasMatch()) << called << csv.toStdString();
        EXPECT_FALSE(asFormula.match(csv).hasMatch()) << called << csv.toStdString();
    }
    const Outcome json = dalventa({"scan", results, "--student", formula, "--format", "json"});
    EXPECT_EQ(json.json()[0][QStringLiteral("FIO")].toString(), formula);
}

// A date in the form that the calendar lacks is told apart from a text in
// another form; both are wrong usage, and nothing is output.
TEST_F(Companion, ImpossibleDateIsToldApartFromAWrongForm) {
    // The first five have the right form but no such day: February 31 and April 31, February 29 of
    // a year that is not a leap year, month 13 and day 0. The last three fail by form. 31.02.26 is
    // wrong in both ways and is reported for its form, so the form is checked first.
    const struct {
        QStringList words;
        const char16_t* told;
    } cases[] = {
        {{"scan", results, "--from", "31.02.2026"}, u"Дата 31.02.2026 (--from) не существует"},
        {{"scan", results, "--to", "29.02.2027"}, u"Дата 29.02.2027 (--to) не существует"},
        {{"scan", results, "--to", "12.13.2026"}, u"Дата 12.13.2026 (--to) не существует"},
        {{"journal", results, "--from", "00.12.2026"}, u"Дата 00.12.2026 (--from) не существует"},
        {{"stats", results, "--subject", "Физика", "--theme", "", "--lesson", "", "--to",
          "31.04.2026"},
         u"Дата 31.04.2026 (--to) не существует"},
        {{"scan", results, "--from", "2026-12-01"},
         u"Дата 2026-12-01 не в виде ДД.ММ.ГГГГ (--from)"},
        {{"scan", results, "--to", "1.12.2026"}, u"Дата 1.12.2026 не в виде ДД.ММ.ГГГГ (--to)"},
        {{"scan", results, "--from", "31.02.26"}, u"Дата 31.02.26 не в виде ДД.ММ.ГГГГ (--from)"},
    };
    for (const auto& c : cases) {
        const Outcome run = dalventa(c.words);
        const std::string called = c.words.join(u' ').toStdString();
        EXPECT_EQ(run.exitCode, 2) << called;
        // The blank line after the message is part of what is expected, so the sentence must end
        // exactly there.
        EXPECT_TRUE(run.err.startsWith(QString::fromUtf16(c.told) + QStringLiteral("\n\n")))
            << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << called;
    }
    // A leap day is a date like any other.
    EXPECT_EQ(scanStudents({"--to", "29.02.2028"}),
              (QStringList{"Агеева Анна", "Иванов Кирилл", "Петров Глеб"}));
}

// The second scan reads the headers from the cache and gives the same list;
// --no-cache reads every file.
TEST_F(Companion, ScanThroughTheCacheGivesTheSameList) {
    const QStringList scan = {"scan", results, "--format", "json"};
    // The order of the three runs counts: the folder is new to this test, so the first run has to
    // read the files, and --no-cache comes last, when there are cached headers to pass over. The
    // raw output is compared, so order and formatting must agree too.
    const Outcome cold = dalventa(scan);
    ASSERT_EQ(cold.exitCode, 0);
    EXPECT_EQ(dalventa(scan).out, cold.out);
    EXPECT_EQ(dalventa(scan + QStringList{"--no-cache"}).out, cold.out);
}

// Files read one by one or sixteen at once give the same list and
// statistics; a count of readers that is no number from 1 to 64 is a slip.
TEST_F(Companion, ReadersChangeHowFastNotWhat) {
    // Without --no-cache the later runs could take the headers from the cache, and the number of
    // readers would make no difference to test.
    const QStringList scan = {"scan", results, "--format", "json", "--no-cache"};
    const QStringList stats = {"stats", results,    "--subject", "Физика",   "--theme",
                               "",      "--lesson", "",          "--format", "json"};
    for (const QStringList& words : {scan, stats}) {
        const Outcome one = dalventa(words + QStringList{"--readers", "1"});
        ASSERT_EQ(one.exitCode, 0) << one.err.toStdString();
        // Sixteen readers are more than the three files there are, so some have nothing to do; the
        // output must still be the same byte for byte, as it must with no count given.
        EXPECT_EQ(dalventa(words + QStringList{"--readers", "16"}).out, one.out);
        EXPECT_EQ(dalventa(words).out, one.out);
    }
    // A slip told before any file is read: the class file named is missing.
    const QString missing = dir.filePath(QStringLiteral("нет.cls"));
    // The nearest numbers outside 1 to 64, a word and an empty text. Code 2 with the message about
    // --readers, and not a complaint about the class file, shows which is checked first.
    for (const char* readers : {"0", "65", "много", ""}) {
        const Outcome run =
            dalventa({"journal", results, "--class-file", missing, "--readers", readers});
        EXPECT_EQ(run.exitCode, 2) << readers;
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("--readers: нужно число от 1 до 64")))
            << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

// Options take their value after a blank or after "=", in any order.
TEST_F(Companion, OptionsTakeTheirValueEitherWay) {
    const QStringList spaced = scanStudents({"--sort", "date", "--class", "9"});
    EXPECT_EQ(spaced, (QStringList{"Агеева Анна", "Иванов Кирилл"}));
    // The folder stands between the options here, so it must be recognised by not being an option
    // rather than by its place. scanStudents always puts it first and could not try this.
    const Outcome joined = dalventa({"scan", "--sort=date", results, "--class=9", "--format=json"});
    ASSERT_EQ(joined.exitCode, 0) << joined.err.toStdString();
    QStringList names;
    for (const QJsonValue& v : joined.json().array())
        names.append(v.toObject().value(QStringLiteral("FIO")).toString());
    EXPECT_EQ(names, spaced);
}
