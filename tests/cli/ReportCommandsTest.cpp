#include "tests/cli/CompanionRun.h"
#include "tests/support/LessonFixture.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Workbooks.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The keys of a JSON text in the order written.
QStringList keysInOrder(const QByteArray& json) {
    QStringList keys;
    static const QRegularExpression key(QStringLiteral("\"([^\"]*)\"\\s*:"));
    for (const QRegularExpressionMatch& m : key.globalMatch(QString::fromUtf8(json)))
        keys.append(m.captured(1));
    return keys;
}

// The first sheet of a workbook as openpyxl reads it.
QJsonObject firstSheet(const QString& path) { return workbookSheets(path).first().toObject(); }

// The cell right of the first one in the sheet's first column that holds
// the label, wherever the report puts its row.
QJsonArray cellRightOf(const QJsonObject& sheet, const QString& label) {
    const QJsonArray rows = sheet[QStringLiteral("rows")].toArray();
    for (const QJsonValue& row : rows)
        if (row[0][0].toString() == label)
            return row[1].toArray();
    return {};
}

// Where the record that starts with the text is, -1 when none does.
qsizetype recordStartingWith(const QList<QStringList>& records, const QString& text) {
    for (qsizetype i = 0; i < records.size(); ++i)
        if (records[i].value(0) == text)
            return i;
    return -1;
}

class ReportCommands : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    Outcome stats(const QString& lessonName, const QStringList& extra = {}) const {
        return dalventa(QStringList{"stats", results, "--subject", LessonFixture::kSubject,
                                    "--theme", LessonFixture::kTheme, "--lesson", lessonName} +
                        extra);
    }

    QTemporaryDir dir;
    QString results = dir.filePath(QStringLiteral("Результаты"));
    LessonFixture lesson{results};
};

} // namespace

// The fixture's five results of the lesson all count here (nothing removes
// the late one). Its figures for four, with e.rsl (mark 5, Q1 of weight 1
// right, score 1 of 1) added, worked out by hand:
//   marks 3, 2, 4, 4, 5: mean 18/5 = 3.6;
//   percents 50, 25, 50, (d has no weights), 100: mean 225/4 = 56.25 → 56.3;
//   Q1 rows as (own score, rest of the attempt): a (1,1) b (1,0) c (1,2)
//   d (0,0) e (1,0), all right: n 5, Σx 4, Σx² 4, Σy 3, Σy² 5, Σxy 3,
//   100·(5·3 − 4·3)/√((5·4 − 4²)(5·5 − 3²)) = 300/8 = 37.5;
//   Q2, Q3 and Q9 as for four, e asking none of them.
TEST_F(ReportCommands, StatsGiveTheFiguresWorkedOutByHand) {
    const QByteArray expected = R"({"attempts": 5, "unreadable": [],
        "marks": {"2": 1, "3": 1, "4": 2, "5": 1}, "meanMark": 3.6, "meanPercent": 56.3,
        "questions": [
          {"TestID": 1, "MyTestText": "Первый закон Ньютона?", "attempts": 5, "facility": 100,
           "discrimination": 37.5, "commonWrongAnswer": null, "commonWrongCount": 0},
          {"TestID": 2, "MyTestText": "Вопрос 2", "attempts": 4, "facility": 25,
           "discrimination": -52.2, "commonWrongAnswer": "y", "commonWrongCount": 2},
          {"TestID": 3, "MyTestText": "Вопрос 3", "attempts": 3, "facility": 33.3,
           "discrimination": -50, "commonWrongAnswer": "Б", "commonWrongCount": 1},
          {"TestID": 9, "MyTestText": "Вопрос 9", "attempts": 1, "facility": 0,
           "discrimination": null, "commonWrongAnswer": "нет", "commonWrongCount": 1}]})";
    const Outcome run = stats(LessonFixture::kLesson);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_EQ(run.json(), QJsonDocument::fromJson(expected));
    EXPECT_EQ(keysInOrder(run.out), keysInOrder(expected));
}

TEST_F(ReportCommands, StatsTakeTheResultsOfTheLessonThatTheFiltersPass) {
    const struct {
        QString lesson;
        QStringList filters;
        int attempts; // 0: none, which is nothing found
    } cases[] = {
        {LessonFixture::kLesson, {"--from", "11.12.2026"}, 3},
        {LessonFixture::kLesson, {"--to", "10.12.2026"}, 2},
        {LessonFixture::kLesson, {"--class", "9", "--letter", "А", "--no-cache"}, 5},
        {QStringLiteral("Сила трения"), {}, 1},
        {QStringLiteral("законы ньютона"), {"--letter", "а"}, 5}, // letter case is no matter
        {QStringLiteral("ЗАКОНЫ НЬЮТОНА"), {"--from", "11.12.2026"}, 3},
        {QStringLiteral("сила трёния"), {}, 1}, // nor "ё" for "е"
        {LessonFixture::kLesson, {"--letter", "Б"}, 0},
        {QStringLiteral("Законы"), {}, 0}, // the lesson's text exactly, not a part of it
    };
    for (const auto& c : cases) {
        const Outcome run = stats(c.lesson, c.filters);
        const std::string what = (c.lesson + u' ' + c.filters.join(u' ')).toStdString();
        if (c.attempts == 0) {
            EXPECT_EQ(run.exitCode, 3) << what;
            EXPECT_TRUE(run.out.isEmpty()) << what;
            EXPECT_TRUE(run.err.startsWith(
                QStringLiteral("Ничего не найдено: нет результатов урока «%1»").arg(c.lesson)))
                << run.err.toStdString();
        } else {
            EXPECT_EQ(run.exitCode, 0) << what << run.err.toStdString();
            EXPECT_EQ(run.json()[QStringLiteral("attempts")], QJsonValue(c.attempts)) << what;
        }
    }
}

TEST_F(ReportCommands, StatsAsCsvAndAsAWorkbook) {
    const QList<QStringList> records = stats(LessonFixture::kLesson, {"--format", "csv"}).csv();
    EXPECT_EQ(records.value(0),
              QStringList{"Статистика урока — все классы — Физика — Законы Ньютона — все даты"});
    EXPECT_TRUE(records.contains(QStringList{"Средний балл", "3.6"}));
    EXPECT_TRUE(records.contains(QStringList{"Оценка 5", "1"}));

    const QString book = path("статистика.xlsx");
    ASSERT_EQ(stats(LessonFixture::kLesson, {"--output", book}).exitCode, 0);
    const QJsonObject sheet = firstSheet(book);
    EXPECT_EQ(sheet["name"].toString(), QStringLiteral("Статистика"));
    EXPECT_EQ(cellRightOf(sheet, QStringLiteral("Результатов")),
              (QJsonArray{5, QStringLiteral("int")}));
}

// From 11.12 on: c, d and e of the lesson, and Иванов Пётр's other lesson.
TEST_F(ReportCommands, JournalGivesTheFilteredResultsStudentsAgainstLessons) {
    const QByteArray expected = R"({"lessons": [
          {"MySubject": "Физика", "MyTheme": "Механика", "MySubTheme": "Законы Ньютона",
           "first": "2026-12-11T10:00:00"},
          {"MySubject": "Физика", "MyTheme": "Механика", "MySubTheme": "Сила трения",
           "first": "2026-12-13T09:00:00"}],
        "students": [
          {"MyClass": "9", "MyClassLitera": "А", "FIO": "Егоров Иван", "marks": [[4], []],
           "mean": 4, "count": 1},
          {"MyClass": "9", "MyClassLitera": "А", "FIO": "Ёлкина Анна", "marks": [[4], []],
           "mean": 4, "count": 1},
          {"MyClass": "9", "MyClassLitera": "А", "FIO": "Зайцев Олег", "marks": [[5], []],
           "mean": 5, "count": 1},
          {"MyClass": "9", "MyClassLitera": "А", "FIO": "Иванов Пётр", "marks": [[], [5]],
           "mean": 5, "count": 1}],
        "lessonMeans": [4.33, 5]})";
    const Outcome run = dalventa({"journal", results, "--from", "11.12.2026"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.json(), QJsonDocument::fromJson(expected));
    EXPECT_EQ(keysInOrder(run.out), keysInOrder(expected));

    // Whose data first; below the header, a student a row and the lessons'
    // means last.
    const QList<QStringList> csv = dalventa({"journal", results, "--from", "11.12.2026", "--class",
                                             "9", "--letter", "а", "--format", "csv"})
                                       .csv();
    // Named as the results spell it, whatever the case typed.
    EXPECT_EQ(csv.value(0), QStringList{"Журнал — 9А — с 11.12.2026"});
    EXPECT_TRUE(csv.contains(QStringList{"Класс", "9А"}));
    const qsizetype header = recordStartingWith(csv, QStringLiteral("Ученик"));
    ASSERT_GE(header, 0);
    ASSERT_EQ(csv.size(), header + 6);
    EXPECT_EQ(csv[header + 4], (QStringList{"Иванов Пётр", "", "5", "5.00", "1"}));
    EXPECT_EQ(csv[header + 5].first(), QStringLiteral("Средний балл"));
}

// --format decides, else the --output file's suffix, else the command's
// own format: JSON for reports, CSV for the list.
TEST_F(ReportCommands, FormatFollowsTheOptionElseTheFileSuffix) {
    const QByteArray csvStart = "\xEF\xBB\xBF";
    const struct {
        const char* command;
        const char* file; // none: standard output
        const char* format;
        QByteArray start;
    } cases[] = {
        {"journal", "j.xlsx", nullptr, "PK\x03\x04"},
        {"journal", "j.CSV", nullptr, csvStart},
        {"journal", "j.json", nullptr, "{"},
        {"journal", "j.csv", "csv", csvStart},
        {"journal", nullptr, "csv", csvStart},
        {"journal", nullptr, nullptr, "{"},
        {"scan", "s.json", nullptr, "["},
        {"scan", "s.csv", "csv", csvStart},
        {"scan", nullptr, nullptr, csvStart},
    };
    for (const auto& c : cases) {
        QStringList words = {c.command, results};
        if (c.format)
            words << "--format" << c.format;
        const QString file = c.file ? path(c.file) : QString();
        if (c.file)
            words << "--output" << file;
        const Outcome run = dalventa(words);
        const std::string what = words.join(u' ').toStdString();
        ASSERT_EQ(run.exitCode, 0) << what << run.err.toStdString();
        if (c.file) {
            EXPECT_EQ(QString::fromUtf8(run.out), QStringLiteral("Записан файл %1\n").arg(file));
            EXPECT_TRUE(readBytes(file).startsWith(c.start)) << what;
        } else {
            EXPECT_TRUE(run.out.startsWith(c.start)) << what;
        }
    }
    const QJsonObject sheet = firstSheet(path("j.xlsx"));
    EXPECT_EQ(sheet["name"].toString(), QStringLiteral("Журнал"));
    EXPECT_EQ(cellRightOf(sheet, QStringLiteral("Белова Дарья")),
              (QJsonArray{2, QStringLiteral("int")}));
}

// An --output whose suffix is not that of the format asked for, or names
// none, is refused before any work: a script never finds JSON in a ".xls".
// Nothing is written, and a file that was there stays.
TEST_F(ReportCommands, AFileWhoseSuffixIsNotTheFormatsIsRefused) {
    const QStringList stats = {"stats",     results,
                               "--subject", LessonFixture::kSubject,
                               "--theme",   LessonFixture::kTheme,
                               "--lesson",  LessonFixture::kLesson};
    const QString noFormat = QStringLiteral("По расширению файла %1 формат не определить: нужен "
                                            "файл ");
    const QString otherFormat =
        QStringLiteral("Расширение файла %1 не совпадает с форматом %2: нужен файл .%2");
    const struct {
        QStringList words;
        const char* file;
        QString told;
    } cases[] = {
        {{"journal", results}, "8в.xls", noFormat + ".json, .csv или .xlsx"},
        {{"journal", results}, "журнал", noFormat + ".json, .csv или .xlsx"},
        {{"journal", results}, "журнал.txt", noFormat + ".json, .csv или .xlsx"},
        {{"journal", results, "--format", "json"}, "8в.csv", otherFormat.arg("%1", "json")},
        {{"journal", results, "--format", "csv"}, "8в.xlsx", otherFormat.arg("%1", "csv")},
        {{"journal", results, "--format", "xlsx"}, "8в.xls", otherFormat.arg("%1", "xlsx")},
        {{"scan", results}, "список.xlsx", noFormat + ".csv или .json"},
        {{"scan", results, "--format", "json"}, "список.csv", otherFormat.arg("%1", "json")},
        {stats, "статистика.xls", noFormat + ".json, .csv или .xlsx"},
    };
    for (const auto& c : cases)
        for (bool earlier : {false, true}) {
            const QString file = path(c.file);
            QFile::remove(file);
            if (earlier)
                writeBytes(file, "earlier");
            const Outcome run = dalventa(c.words + QStringList{"--output", file});
            const std::string what = (c.words.join(u' ') + u' ' + file).toStdString();
            EXPECT_EQ(run.exitCode, 2) << what;
            EXPECT_TRUE(run.err.startsWith(c.told.arg(file) + u'\n')) << run.err.toStdString();
            EXPECT_TRUE(run.out.isEmpty()) << what;
            EXPECT_EQ(QFile::exists(file) ? readBytes(file) : QByteArray("none"),
                      QByteArray(earlier ? "earlier" : "none"))
                << what;
        }
}

// A file that cannot be written fails, naming it, and leaves the file that
// was there as it was: a missing folder, and files held to a few bytes.
TEST_F(ReportCommands, AReportThatCannotBeWrittenFailsAndKeepsTheEarlierFile) {
    for (const char* suffix : {"json", "csv", "xlsx"}) {
        const QString missing = path("нет/отчёт.") + QLatin1String(suffix);
        const Outcome nowhere = dalventa({"journal", results, "--output", missing});
        EXPECT_EQ(nowhere.exitCode, 1) << suffix;
        EXPECT_TRUE(nowhere.err.contains(missing)) << nowhere.err.toStdString();
        EXPECT_TRUE(nowhere.err.contains(QStringLiteral("нет такого файла или папки")))
            << nowhere.err.toStdString();
        EXPECT_TRUE(nowhere.out.isEmpty()) << suffix;

        const QString earlier = path("отчёт.") + QLatin1String(suffix);
        writeBytes(earlier, "earlier");
        const Outcome full = dalventa({"journal", results, "--output", earlier}, Output::Read, 64);
        EXPECT_EQ(full.exitCode, 1) << suffix;
        EXPECT_TRUE(full.err.contains(QStringLiteral("Не удалось записать файл %1").arg(earlier)))
            << full.err.toStdString();
        EXPECT_EQ(readBytes(earlier), QByteArray("earlier")) << suffix;
    }
}

TEST_F(ReportCommands, WrongCallsAreUsageErrors) {
    const QString s = LessonFixture::kSubject, t = LessonFixture::kTheme;
    const struct {
        QStringList words;
        const char16_t* error;
    } cases[] = {
        {{"stats", results, "--subject", s, "--theme", t}, u"Укажите урок"},
        {{"stats", results, "--subject", s, "--theme", t, "--lesson", "x", "--student", "y"},
         u"Неизвестный параметр --student"},
        {{"journal", results, "--format", "xlsx"}, u"Книга Excel не выводится в терминал"},
        {{"journal", results, "--format", "pdf"}, u"Неизвестный формат pdf"},
        {{"journal", results, "--output="}, u"Не указан файл --output"},
        {{"journal", results, "--to", "2026-12-31"}, u"Дата 2026-12-31 не в виде ДД.ММ.ГГГГ"},
        {{"journal"}, u"Не указан каталог с результатами"},
        {{"journal", path("нет")}, u"нет не сущеcтвует"}, // the scan's own words
    };
    for (const auto& c : cases) {
        const Outcome run = dalventa(c.words);
        EXPECT_EQ(run.exitCode, 2) << c.words.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf16(c.error))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

// As scan: a folder not read whole gives no journal and no statistics.
TEST_F(ReportCommands, AFolderNotReadWholeGivesNoReport) {
    ASSERT_TRUE(QFile::link(QString::fromLatin1(kUnreadableFile), lesson.folder + "/сбой.rsl"));
    for (const Outcome& run : {dalventa({"journal", results}), stats(LessonFixture::kLesson)}) {
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(QStringLiteral("Просмотр папки %1 не завершён").arg(results)))
            << run.err.toStdString();
    }
}
