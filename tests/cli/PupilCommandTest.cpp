/*
 * Checks the companion's pupil command, which makes a card of one pupil's results, in JSON, CSV
 * and as a workbook. The fixture fills a temporary folder, and card() asks for its pupil, with any
 * extra options appended to narrow or override that choice. The figures are worked out by hand
 * from five results, so they depend on what PupilFixture writes. Other tests cover filters that
 * leave nothing, which end with 3, and wrong calls, which end with 2.
 */
#include "tests/cli/CompanionRun.h"
#include "tests/support/PupilFixture.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Workbooks.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Members are built in the order declared: the folder, the path inside it, then the fixture that
// writes there. Reordering them would use a path before it exists.
class PupilCommand : public ::testing::Test {
protected:
    // The extra options come after the pupil's own, and a repeated option overrides the earlier
    // one: card({"--class", "8"}) asks for class 8 with the same letter and name. The filter cases
    // below rely on this.
    Outcome card(const QStringList& extra = {}) const {
        return dalventa(QStringList{"pupil", results, "--class", PupilFixture::kClass, "--letter",
                                    PupilFixture::kLetter, "--name", PupilFixture::kName} +
                        extra);
    }
    // The test names files in Cyrillic, so the bytes are read as UTF-8.
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    QTemporaryDir dir;
    QString results = dir.filePath(QStringLiteral("Результаты"));
    PupilFixture pupil{results};
};

// Where the record that starts with the text is, -1 when none does.
qsizetype recordStartingWith(const QList<QStringList>& records, const QString& text) {
    // The whole first cell must equal the text; a mere beginning is not enough. value(0) gives an
    // empty string for a record without cells, so blank lines are passed over without an index out
    // of range.
    for (qsizetype i = 0; i < records.size(); ++i)
        if (records[i].value(0) == text)
            return i;
    return -1;
}

} // namespace

// The fixture's card as worked out by hand in PupilCardTest.cpp: his five
// results, the namesakes of 7А and 8Б left out, the two of 02.11 9:00 by
// path, the second a retake; a result without points has no percent; each
// of his two subjects with its own figures.
TEST_F(PupilCommand, JsonGivesTheCardWorkedOutByHand) {
    // Mean mark: (3 + 4 + 5 + 4 + 5) / 5 = 4.2. The result without a percent is left out of the
    // rest: (33.3 + 75 + 80 + 100) / 4 = 72.1, and the trend is the slope of the line fitted to
    // those four at places 0 to 3, 102.5 / 5 = 20.5. For Физика the marks give 13 / 3 = 4.33 and
    // the percents 255 / 3 = 85. Its trend here is null: this one goes by lesson, and three
    // results cover just two lessons.
    const QString expected = QStringLiteral(R"({"results": [
          {"date": "2026-10-05T09:00:00", "MySubject": "Алгебра", "MyTheme": "Уравнения",
           "MySubTheme": "Линейные уравнения", "retake": false, "ResScore": 3, "percent": 33.3,
           "file": "%1/k1.rsl"},
          {"date": "2026-10-12T10:00:00", "MySubject": "Физика", "MyTheme": "Механика",
           "MySubTheme": "Скорость", "retake": false, "ResScore": 4, "percent": 75,
           "file": "%2/k2.rsl"},
          {"date": "2026-10-20T09:00:00", "MySubject": "Алгебра", "MyTheme": "Уравнения",
           "MySubTheme": "Квадратные уравнения", "retake": false, "ResScore": 5,
           "percent": null, "file": "%1/k3.rsl"},
          {"date": "2026-11-02T09:00:00", "MySubject": "Физика", "MyTheme": "Механика",
           "MySubTheme": "Ускорение", "retake": false, "ResScore": 4, "percent": 80,
           "file": "%2/a.rsl"},
          {"date": "2026-11-02T09:00:00", "MySubject": "Физика", "MyTheme": "Механика",
           "MySubTheme": "Ускорение", "retake": true, "ResScore": 5, "percent": 100,
           "file": "%2/b.rsl"}],
        "meanMark": 4.2, "meanPercent": 72.1, "trend": 20.5,
        "subjects": [
          {"MySubject": "Алгебра", "results": 2, "meanMark": 4, "meanPercent": 33.3,
           "trend": null},
          {"MySubject": "Физика", "results": 3, "meanMark": 4.33, "meanPercent": 85,
           "trend": null}],
        "counting": "all", "unreadable": []})")
                                 .arg(pupil.algebra, pupil.physics);
    const Outcome run = card();
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // A clean run is silent: a warning on the error stream would fail here even with the right
    // card.
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    // Parsed objects compare equal whatever the order of their keys, so the order has to be
    // checked on the raw bytes below.
    EXPECT_EQ(run.json(), QJsonDocument::fromJson(expected.toUtf8())) << run.out.toStdString();
    // The keys in the order named.
    EXPECT_LT(run.out.indexOf("\"results\""), run.out.indexOf("\"meanMark\""));
    // indexOf finds the first occurrence. "trend" and "meanMark" come again inside "subjects", but
    // the card's own are written before it, so these are the ones compared.
    EXPECT_LT(run.out.indexOf("\"trend\""), run.out.indexOf("\"subjects\""));
    EXPECT_LT(run.out.indexOf("\"subjects\""), run.out.indexOf("\"counting\""));
    EXPECT_LT(run.out.indexOf("\"counting\""), run.out.indexOf("\"unreadable\""));
    EXPECT_LT(run.out.indexOf("\"date\""), run.out.indexOf("\"MySubject\""));
    EXPECT_LT(run.out.indexOf("\"MySubTheme\""), run.out.indexOf("\"retake\""));
}

// The subject as the filters take it, the pupil exactly as the results
// write him; figures as in PupilCardTest.cpp.
TEST_F(PupilCommand, TheFiltersNarrowTheCardAndThePupilIsMatchedExactly) {
    // Физика alone has percents 75, 80 and 100, so the slope is (100 - 75) / 2 = 12.5. The other
    // cards have at most two percents, and their trend is null: 80 and 100 in November are not
    // enough for one. Both dates of a range count, as the results of 12.10 and 20.10 are found by
    // a range from the one to the other. The subject may be typed in any case, while "б" or "котов
    // илья" finds nobody.
    const struct {
        QStringList options;
        int results; // 0: nothing found
        QJsonValue trend;
    } cases[] = {
        {{"--subject", "физика"}, 3, 12.5},
        {{"--subject", "Алгебра"}, 2, QJsonValue::Null},
        {{"--from", "12.10.2026", "--to", "20.10.2026"}, 2, QJsonValue::Null},
        {{"--from", "01.11.2026", "--no-cache"}, 2, QJsonValue::Null},
        {{"--class", "8"}, 1, QJsonValue::Null}, // the namesake's own card
        {{"--subject", "Химия"}, 0, {}},
        {{"--to", "04.10.2026"}, 0, {}},
        {{"--letter", "б"}, 0, {}},
        {{"--name", "Котов"}, 0, {}},
        {{"--name", "котов илья"}, 0, {}},
        {{"--name", "Котов Илья ✓"}, 0, {}}, // a text the results cannot hold
    };
    for (const auto& c : cases) {
        const Outcome run = card(c.options);
        const std::string what = c.options.join(u' ').toStdString();
        // With nothing found the trend in the table is not looked at; what matters is code 3, a
        // message that speaks of the pupil, and no output at all.
        if (c.results == 0) {
            EXPECT_EQ(run.exitCode, 3) << what;
            EXPECT_TRUE(run.out.isEmpty()) << what;
            EXPECT_TRUE(run.err.startsWith(QStringLiteral("Ничего не найдено: нет результатов "
                                                          "ученика ")))
                << run.err.toStdString();
        } else {
            // ASSERT ends the whole test, not just this case: without a card there is no JSON
            // worth reading.
            ASSERT_EQ(run.exitCode, 0) << what << run.err.toStdString();
            const QJsonObject json = run.json().object();
            EXPECT_EQ(json["results"].toArray().size(), c.results) << what;
            // A trend that is missing altogether reads as Undefined and would not match the
            // expected Null, so the key must be written even when there is no figure.
            EXPECT_EQ(json["trend"], c.trend) << what;
        }
    }
}

// Nothing found writes no file: the earlier one stays.
TEST_F(PupilCommand, NothingFoundWritesNoFile) {
    // Both kinds of file are tried, the text and the workbook, as either could be opened for
    // writing before the search is known to be empty.
    for (const char* name : {"карточка.csv", "карточка.xlsx"}) {
        const QString file = path(name);
        writeBytes(file, "earlier");
        const Outcome run = card({"--subject", "Химия", "--output", file});
        EXPECT_EQ(run.exitCode, 3) << name;
        // The message is compared whole, so it must name the pupil with his class and be the only
        // thing on the error stream.
        EXPECT_EQ(run.err, QStringLiteral("Ничего не найдено: нет результатов ученика Котов Илья "
                                          "(7Б), которые проходят фильтры\n"));
        EXPECT_EQ(readBytes(file), QByteArray("earlier")) << name;
    }
}

// CSV for programs: whose card it is, the figures, then a row a result,
// then the table per subject; a workbook holds the same two sheets.
TEST_F(PupilCommand, CsvAndWorkbookHoldTheSheetOfThePupil) {
    // The file holds two tables one below the other, so the checks first find a table's header and
    // then count from it. The lines of figures above the first header can grow without breaking
    // them.
    const QList<QStringList> records = card({"--subject", "Физика", "--format", "csv"}).csv();
    EXPECT_EQ(records.value(0),
              QStringList{"Карточка ученика — 7Б — Физика — Котов Илья — все даты"});
    // The same mean is "85" among these lines and "85.0" in the table of subjects: the two places
    // write numbers differently.
    for (const QStringList& line : QList<QStringList>{{"Класс", "7Б"},
                                                      {"Предмет", "Физика"},
                                                      {"Ученик", "Котов Илья"},
                                                      {"Средний балл", "4.33"},
                                                      {"Средний процент баллов", "85"},
                                                      {"Тренд процента, п. за тест", "12.5"}})
        EXPECT_TRUE(records.contains(line)) << line.join(u';').toStdString();
    const qsizetype header = recordStartingWith(records, QStringLiteral("Дата"));
    ASSERT_GE(header, 0);
    EXPECT_EQ(records.value(header), (QStringList{"Дата", "Предмет", "Раздел", "Урок", "Попытка",
                                                  "Оценка", "Процент", "Файл"}));
    // The first of the three rows for Физика, by date. The empty fifth cell marks a first try; the
    // third row, two further down, has "пересдача" there.
    EXPECT_EQ(records.value(header + 1),
              (QStringList{"12.10.2026 10:00", "Физика", "Механика", "Скорость", "", "4", "75.0",
                           pupil.physics + "/k2.rsl"}));
    EXPECT_EQ(records.value(header + 3),
              (QStringList{"02.11.2026 09:00", "Физика", "Механика", "Ускорение", "пересдача", "5",
                           "100.0", pupil.physics + "/b.rsl"}));
    const qsizetype subjectsTitle = recordStartingWith(
        records, QStringLiteral("Карточка ученика по предметам — 7Б — Физика — Котов Илья — все "
                                "даты"));
    // The header, three results and a blank line take places 0 to 4, so the second title is at 5.
    // A result too many or too few is caught here.
    EXPECT_EQ(subjectsTitle, header + 5) << "after the results and a blank line";
    const QStringList subjectsHeader{"Предмет", "Результатов", "Средний балл",
                                     "Средний процент баллов", "Тренд процента, п. за урок"};
    const qsizetype subjects = records.indexOf(subjectsHeader);
    ASSERT_GT(subjects, subjectsTitle);
    // Takes everything to the end of the output, so this also proves that there is one subject and
    // nothing after it. The last cell is empty where the JSON has null for the trend.
    EXPECT_EQ(records.mid(subjects + 1), (QList<QStringList>{{"Физика", "3", "4.33", "85.0", ""}}));

    const QString book = path("карточка.xlsx");
    const Outcome written = card({"--output", book});
    ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
    // With --output the report goes to the file, and standard output holds just the line that
    // names it.
    EXPECT_EQ(QString::fromUtf8(written.out), QStringLiteral("Записан файл %1\n").arg(book));
    const QJsonArray sheets = workbookSheets(book);
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets[0].toObject()["name"].toString(), QStringLiteral("Ученик"));
    EXPECT_EQ(sheets[1].toObject()["name"].toString(), QStringLiteral("По предметам"));
}

// These calls go to dalventa directly, as card() always supplies the class, the letter and the
// name that the first two leave out.
TEST_F(PupilCommand, WrongCallsAreUsageErrors) {
    // Each call has one fault: no name, no class and letter, an option this command does not know,
    // a workbook with no file to go to, and a day that February lacks. The last shows that a date
    // is checked against the calendar, not just for its form.
    const struct {
        QStringList words;
        const char16_t* error;
    } cases[] = {
        {{"pupil", results, "--class", "7", "--letter", "Б"}, u"Укажите ученика"},
        {{"pupil", results, "--name", "Котов Илья"}, u"Укажите ученика"},
        {{"pupil", results, "--class", "7", "--letter", "Б", "--name", "Котов Илья", "--student",
          "x"},
         u"Неизвестный параметр --student"},
        {{"pupil", results, "--class", "7", "--letter", "Б", "--name", "Котов Илья", "--format",
          "xlsx"},
         u"Книга Excel не выводится в терминал"},
        {{"pupil", results, "--class", "7", "--letter", "Б", "--name", "Котов Илья", "--from",
          "31.02.2026"},
         u"Дата 31.02.2026 (--from) не существует"},
    };
    for (const auto& c : cases) {
        const Outcome run = dalventa(c.words);
        // Code 2 keeps a wrong call apart from a right one that finds nothing, which ends with 3.
        EXPECT_EQ(run.exitCode, 2) << c.words.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf16(c.error))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}
