#include "tests/cli/CompanionRun.h"
#include "tests/support/ClassFiles.h"
#include "tests/support/ExpectedQuestionColumns.h"
#include "tests/support/LessonFixture.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Workbooks.h"

#include "formats/TRezultListsKind.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// The first row below the sheet's header row ("№") that is of question TestID.
qsizetype questionRow(const QJsonObject& sheet, int TestID) {
    const QJsonArray rows = sheet[QStringLiteral("rows")].toArray();
    bool inTable = false;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QJsonValue first = rows[i][0][0];
        if (inTable && first == QJsonValue(TestID))
            return i;
        inTable = inTable || first == QJsonValue(QStringLiteral("№"));
    }
    return -1;
}

// Where the record that starts with the text is, -1 when none does.
qsizetype recordStartingWith(const QList<QStringList>& records, const QString& text) {
    for (qsizetype i = 0; i < records.size(); ++i)
        if (records[i].value(0) == text)
            return i;
    return -1;
}

// A result of 9А's lesson "Раздел" of one right row of the weight given.
struct Sitting {
    const char16_t* subject;
    const char16_t* lesson;
    qint32 mark;
    qint32 weight = 1;
};

void writeSitting(const QString& path, const Sitting& s) {
    TRezultListsKind r;
    r.setMyClass("9");
    r.setMyClassLitera(wideToAnsi(u"А"));
    r.setMySubject(wideToAnsi(s.subject));
    r.setMyTheme(wideToAnsi(u"Раздел"));
    r.setMySubTheme(wideToAnsi(s.lesson));
    r.setFIO(wideToAnsi(QFileInfo(path).baseName()));
    r.setMyTestDateTime("10.12.2026 9:00:00");
    r.setResScore(s.mark);
    r.ResultTable.AddTResultRecFields(1, 0, wideToAnsi(u"Вопрос"), {}, {}, {}, 1, s.weight, 30, {},
                                      "ok", "ok", 1, true);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    r.SaveToFile(path);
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

// The fixture's six results of the lesson all count here (nothing removes
// the late one). Its figures for five, with e.rsl (mark 5, a Q1 of the text
// "Вопрос 1" and weight 1 right, score 1 of 1) added, worked out by hand:
//   marks 3, 2, 2, 4, 4, 5: mean 20/6 = 3.33;
//   percents 50, 25, 25, 50, (d has no weights), 100: mean and median 50,
//   from 25 to 100, deviation √(3750/4) = 30.6; e.rsl asks only its own Q1:
//   no alpha;
//   Q1 "Вопрос 1" a question of its own, as Q1 "Другой текст": 1 row,
//   100 %, Wilson (1 + 1.92 − 1.92)/4.84 = 20.7 to 100, rest 1 − 1 = 0;
//   Q1 "Первый закон…", Q2, Q3 and Q9 as for five, e asking none of them;
//   each answer against the rest of its question's rows: Q2 rests x 2, y 1
//   1 3, ok 1: "y" 1/√96 = 10.2, "ok" −3/√64 = −37.5, "x" 2/√64 = 25.0;
//   Q3 rests ok 1, Б 1 1, а 3: "Б" −4/√48 = −57.7, "ok" −2/√36 = −33.3,
//   "а" 6/√36 = 100.0, with no bounds; Fisher's bounds over 5 and 4 rows;
//   an answer every row of its question gave, or the only row, tells none.
TEST_F(ReportCommands, StatsGiveTheFiguresWorkedOutByHand) {
    const QByteArray expected = R"({"attempts": 6, "counting": "all", "unreadable": [],
        "marks": {"2": 2, "3": 1, "4": 2, "5": 1}, "meanMark": 3.33, "meanPercent": 50,
        "success": 66.7, "quality": 50, "sou": 49.3,
        "medianPercent": 50, "minPercent": 25, "maxPercent": 100, "sdPercent": 30.6,
        "alpha": null, "alphaQuestions": 0, "sem": null,
        "missed": null, "unlistedClasses": [], "absent": [],
        "questions": [
          {"TestID": 1, "MyTestText": "Вопрос 1", "MyVersion": "v1", "attempts": 1,
           "facility": 100, "facilityLow": 20.7, "facilityHigh": 100, "discrimination": null,
           "discriminationLow": null, "discriminationHigh": null, "efficiency": null,
           "alphaIfDeleted": null, "commonWrongAnswer": null, "commonWrongCount": 0,
           "verdict": "мало данных",
           "verdictWhy": "ответов всего 1, а для вывода нужно хотя бы 10", "responses": [
             {"answer": "ok", "count": 1, "share": 100, "rightCount": 1, "meanRest": 0,
              "discrimination": null, "discriminationLow": null, "discriminationHigh": null,
              "students": ["Зайцев Олег"]}]},
          {"TestID": 1, "MyTestText": "Другой текст", "MyVersion": "v2", "attempts": 1,
           "facility": 100, "facilityLow": 20.7, "facilityHigh": 100, "discrimination": null,
           "discriminationLow": null, "discriminationHigh": null, "efficiency": null,
           "alphaIfDeleted": null, "commonWrongAnswer": null, "commonWrongCount": 0,
           "verdict": "мало данных",
           "verdictWhy": "ответов всего 1, а для вывода нужно хотя бы 10", "responses": [
             {"answer": "ok", "count": 1, "share": 100, "rightCount": 1, "meanRest": 0,
              "discrimination": null, "discriminationLow": null, "discriminationHigh": null,
              "students": ["Белова Дарья"]}]},
          {"TestID": 1, "MyTestText": "Первый закон Ньютона?", "MyVersion": "v1", "attempts": 4,
           "facility": 100, "facilityLow": 51, "facilityHigh": 100, "discrimination": 52.2,
           "discriminationLow": -88.1, "discriminationHigh": 98.8, "efficiency": 100,
           "alphaIfDeleted": null, "commonWrongAnswer": null, "commonWrongCount": 0,
           "verdict": "мало данных",
           "verdictWhy": "ответов всего 4, а для вывода нужно хотя бы 10", "responses": [
             {"answer": "ok", "count": 4, "share": 100, "rightCount": 4, "meanRest": 0.75,
              "discrimination": null, "discriminationLow": null, "discriminationHigh": null,
              "students": ["Иванов Пётр", "Белова Дарья", "Ёлкина Анна", "Егоров Иван"]}]},
          {"TestID": 2, "MyTestText": "Вопрос 2", "MyVersion": "v1, v2", "attempts": 5,
           "facility": 20, "facilityLow": 3.6, "facilityHigh": 62.4, "discrimination": -37.5,
           "discriminationLow": -94.5, "discriminationHigh": 75.8, "efficiency": -42.9,
           "alphaIfDeleted": null, "commonWrongAnswer": "y", "commonWrongCount": 3,
           "verdict": "мало данных",
           "verdictWhy": "ответов всего 5, а для вывода нужно хотя бы 10", "responses": [
             {"answer": "y", "count": 3, "share": 60, "rightCount": 0, "meanRest": 1.67,
              "discrimination": 10.2, "discriminationLow": -85.7, "discriminationHigh": 90.3,
              "students": ["Белова Дарья", "Белова Дарья", "Ёлкина Анна"]},
             {"answer": "ok", "count": 1, "share": 20, "rightCount": 1, "meanRest": 1,
              "discrimination": -37.5, "discriminationLow": -94.5, "discriminationHigh": 75.8,
              "students": ["Ёлкина Анна"]},
             {"answer": "x", "count": 1, "share": 20, "rightCount": 0, "meanRest": 2,
              "discrimination": 25, "discriminationLow": -81.1, "discriminationHigh": 92.8,
              "students": ["Иванов Пётр"]}]},
          {"TestID": 3, "MyTestText": "Вопрос 3", "MyVersion": "v1, v2", "attempts": 4,
           "facility": 25, "facilityLow": 4.6, "facilityHigh": 69.9, "discrimination": -33.3,
           "discriminationLow": -98, "discriminationHigh": 92.4, "efficiency": -33.3,
           "alphaIfDeleted": null, "commonWrongAnswer": "Б", "commonWrongCount": 2,
           "verdict": "мало данных",
           "verdictWhy": "ответов всего 4, а для вывода нужно хотя бы 10", "responses": [
             {"answer": "Б", "count": 2, "share": 50, "rightCount": 0, "meanRest": 1,
              "discrimination": -57.7, "discriminationLow": -98.9, "discriminationHigh": 86.2,
              "students": ["Белова Дарья", "Белова Дарья"]},
             {"answer": "ok", "count": 1, "share": 25, "rightCount": 1, "meanRest": 1,
              "discrimination": -33.3, "discriminationLow": -98, "discriminationHigh": 92.4,
              "students": ["Иванов Пётр"]},
             {"answer": "а", "count": 1, "share": 25, "rightCount": 0, "meanRest": 3,
              "discrimination": 100, "discriminationLow": null, "discriminationHigh": null,
              "students": ["Ёлкина Анна"]}]},
          {"TestID": 9, "MyTestText": "Вопрос 9", "MyVersion": "v1", "attempts": 1,
           "facility": 0, "facilityLow": 0, "facilityHigh": 79.3, "discrimination": null,
           "discriminationLow": null, "discriminationHigh": null, "efficiency": null,
           "alphaIfDeleted": null, "commonWrongAnswer": "нет", "commonWrongCount": 1,
           "verdict": "мало данных",
           "verdictWhy": "ответов всего 1, а для вывода нужно хотя бы 10", "responses": [
             {"answer": "нет", "count": 1, "share": 100, "rightCount": 0, "meanRest": 0,
              "discrimination": null, "discriminationLow": null, "discriminationHigh": null,
              "students": ["Егоров Иван"]}]}]})";
    const Outcome run = stats(LessonFixture::kLesson, {"--responses"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_EQ(run.json(), QJsonDocument::fromJson(expected)) << run.out.toStdString();
    EXPECT_EQ(keysInOrder(run.out), keysInOrder(expected));

    // Without --responses the same, but for the answers.
    QJsonObject withoutResponses = QJsonDocument::fromJson(expected).object();
    QJsonArray questions;
    for (const QJsonValue& q : withoutResponses["questions"].toArray()) {
        QJsonObject question = q.toObject();
        question.remove(QStringLiteral("responses"));
        questions.append(question);
    }
    withoutResponses["questions"] = questions;
    EXPECT_EQ(stats(LessonFixture::kLesson).json(), QJsonDocument(withoutResponses));
}

// Each question column is written as its table says: its keys in a
// question's JSON object, its header over the CSV's column and its
// decimals in the cells under it.
TEST_F(ReportCommands, StatsWriteEachQuestionColumnAsItsTableSays) {
    QStringList keys;
    QStringList headers;
    for (const ExpectedQuestionColumn& e : kExpectedQuestionColumns) {
        keys += e.json;
        headers.append(QString::fromUtf16(e.header));
    }
    const Outcome json = stats(LessonFixture::kLesson);
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    // The first question's keys follow "questions".
    const QStringList written = keysInOrder(json.out);
    EXPECT_EQ(written.mid(written.indexOf(QStringLiteral("questions")) + 1, keys.size()), keys);

    const QList<QStringList> csv = stats(LessonFixture::kLesson, {"--format", "csv"}).csv();
    const qsizetype header = csv.indexOf(headers);
    ASSERT_GE(header, 0);
    // The questions' rows, up to the blank line before the reasons' table.
    const qsizetype end = csv.indexOf(QStringList{""}, header);
    ASSERT_GT(end, header + 1);
    for (const QStringList& row : csv.mid(header + 1, end - header - 1))
        for (const ExpectedQuestionColumn& e : kExpectedQuestionColumns) {
            const QString cell = row.value(e.column);
            const qsizetype point = cell.indexOf(u'.');
            if (!cell.isEmpty() && (e.decimals > 0 || point >= 0)) {
                EXPECT_EQ(cell.size() - point - 1, e.decimals) << cell.toStdString();
            }
        }
}

// Which of a pupil's results count: Белова Дарья's b.rsl (v2, its own Q1)
// is her first and, tied at 25 %, her best; f.rsl her last.
TEST_F(ReportCommands, StatsCountTheAttemptsChosen) {
    const QStringList everyQ1 = {"Вопрос 1", "Другой текст", "Первый закон Ньютона?"};
    const struct {
        QStringList options;
        const char* counting;
        int attempts;
        QStringList firstQuestions; // the texts of the questions numbered 1
    } cases[] = {
        {{}, "all", 6, everyQ1},
        {{"--attempts", "all"}, "all", 6, everyQ1},
        {{"--attempts", "first"}, "first", 5, everyQ1},
        {{"--attempts", "best"}, "best", 5, everyQ1},
        {{"--attempts=last"}, "last", 5, {"Вопрос 1", "Первый закон Ньютона?"}},
        {{"--attempts", "last", "--to", "11.12.2026"}, "last", 3, {"Первый закон Ньютона?"}},
    };
    for (const auto& c : cases) {
        const Outcome run = stats(LessonFixture::kLesson, c.options);
        const std::string what = c.options.join(u' ').toStdString();
        ASSERT_EQ(run.exitCode, 0) << what << run.err.toStdString();
        const QJsonObject json = run.json().object();
        EXPECT_EQ(json["counting"].toString(), QString::fromUtf8(c.counting)) << what;
        EXPECT_EQ(json["attempts"], QJsonValue(c.attempts)) << what;
        QStringList firstQuestions;
        for (const QJsonValue& q : json["questions"].toArray())
            if (q["TestID"].toInt() == 1)
                firstQuestions.append(q["MyTestText"].toString());
        EXPECT_EQ(firstQuestions, c.firstQuestions) << what;
    }
}

// Up to 11.12 and the last of each pupil, a, f and c ask Q1, Q2 and Q3
// alike, the one case of the fixture with an alpha: question scores
// (1 0 1), (1 0 0), (1 2 0), sums 2 1 3; variances 0, 4/3, 1/3, sum's 1:
// alpha 3/2 · (1 − 5/3) = −1; without Q1 2 · (1 − 5/3) = −1.333, without
// Q2 or Q3 0; percents 50 25 50, deviation 14.4, error 14.4 · √2 = 20.4.
TEST_F(ReportCommands, StatsGiveAlphaOverTheQuestionsOfEveryResult) {
    const Outcome run = stats(LessonFixture::kLesson, {"--attempts", "last", "--to", "11.12.2026"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject json = run.json().object();
    EXPECT_EQ(json["alpha"], QJsonValue(-1));
    EXPECT_EQ(json["alphaQuestions"], QJsonValue(3));
    EXPECT_EQ(json["sdPercent"], QJsonValue(14.4));
    EXPECT_EQ(json["sem"], QJsonValue(20.4));
    QJsonArray alphaIfDeleted;
    for (const QJsonValue& q : json["questions"].toArray())
        alphaIfDeleted.append(q["alphaIfDeleted"]);
    EXPECT_EQ(alphaIfDeleted, (QJsonArray{-1.333, 0, 0}));
}

TEST_F(ReportCommands, StatsTakeTheResultsOfTheLessonThatTheFiltersPass) {
    const struct {
        QString lesson;
        QStringList filters;
        int attempts; // 0: none, which is nothing found
    } cases[] = {
        {LessonFixture::kLesson, {"--from", "11.12.2026"}, 4},
        {LessonFixture::kLesson, {"--to", "10.12.2026"}, 2},
        {LessonFixture::kLesson, {"--class", "9", "--letter", "А", "--no-cache"}, 6},
        {QStringLiteral("Сила трения"), {}, 1},
        {QStringLiteral("законы ньютона"), {"--letter", "а"}, 6}, // letter case is no matter
        {QStringLiteral("ЗАКОНЫ НЬЮТОНА"), {"--from", "11.12.2026"}, 4},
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

// CSV has the reasons of the verdicts after the statistics, and the
// answers after those only when asked; a workbook always has both, each on
// a sheet of its own, every figure a number.
TEST_F(ReportCommands, StatsAsCsvAndAsAWorkbook) {
    const QString reasonsTitle =
        QStringLiteral("Выводы по вопросам — все классы — Физика — Законы Ньютона — все даты");
    const QString answersTitle =
        QStringLiteral("Ответы на вопросы — все классы — Физика — Законы Ньютона — все даты");
    const QList<QStringList> records = stats(LessonFixture::kLesson, {"--format", "csv"}).csv();
    EXPECT_EQ(records.value(0),
              QStringList{"Статистика урока — все классы — Физика — Законы Ньютона — все даты"});
    EXPECT_TRUE(records.contains(QStringList{"Средний балл", "3.33"}));
    EXPECT_TRUE(records.contains(QStringList{"Оценка 5", "1"}));
    EXPECT_TRUE(records.contains(QStringList{"Попытки", "Все попытки"}));
    const qsizetype reasons = recordStartingWith(records, reasonsTitle);
    ASSERT_GT(reasons, recordStartingWith(records, QStringLiteral("№")));
    const qsizetype reasonsHeader = records.indexOf(QStringList{"№", "Итог", "Почему"}, reasons);
    ASSERT_GT(reasonsHeader, reasons);
    EXPECT_EQ(records.value(reasonsHeader + 1).value(0), QStringLiteral("9")); // hardest first
    EXPECT_EQ(records.last(),
              (QStringList{"1", "мало данных", "ответов всего 4, а для вывода нужно хотя бы 10"}));
    EXPECT_EQ(recordStartingWith(records, answersTitle), -1);
    const QList<QStringList> both =
        stats(LessonFixture::kLesson, {"--format", "csv", "--responses", "--attempts", "last"})
            .csv();
    EXPECT_TRUE(both.contains(QStringList{"Попытки", "Последняя"}));
    const qsizetype answers = recordStartingWith(both, answersTitle);
    ASSERT_GT(answers, recordStartingWith(both, reasonsTitle));
    ASSERT_GT(recordStartingWith(both, reasonsTitle),
              recordStartingWith(both, QStringLiteral("№")));
    EXPECT_EQ(both.last(), (QStringList{"9", "Вопрос 9", "нет", "1", "100.0", "0", "0.00", "", "",
                                        "", "Егоров Иван"}));

    const QString book = path("статистика.xlsx");
    ASSERT_EQ(stats(LessonFixture::kLesson, {"--output", book}).exitCode, 0);
    const QJsonArray sheets = workbookSheets(book);
    ASSERT_EQ(sheets.size(), 3);
    const QJsonObject sheet = sheets[0].toObject();
    EXPECT_EQ(sheet["name"].toString(), QStringLiteral("Статистика"));
    EXPECT_EQ(cellRightOf(sheet, QStringLiteral("Результатов")),
              (QJsonArray{6, QStringLiteral("int")}));
    EXPECT_EQ(cellRightOf(sheet, QStringLiteral("Стандартное отклонение процента")),
              (QJsonArray{30.6, QStringLiteral("float")}));
    const QJsonArray q2 = sheet["rows"].toArray()[questionRow(sheet, 2)].toArray();
    EXPECT_EQ(q2[10], (QJsonArray{-42.9, QStringLiteral("float")}));
    const QJsonObject reasonsSheet = sheets[1].toObject();
    EXPECT_EQ(reasonsSheet["name"].toString(), QStringLiteral("Выводы"));
    EXPECT_EQ(reasonsSheet["rows"].toArray()[questionRow(reasonsSheet, 2)].toArray(),
              (QJsonArray{QJsonArray{2, "int"}, QJsonArray{"мало данных", "str"},
                          QJsonArray{"ответов всего 5, а для вывода нужно хотя бы 10", "str"}}));
    const QJsonObject responses = sheets[2].toObject();
    EXPECT_EQ(responses["name"].toString(), QStringLiteral("Ответы"));
    const QJsonArray y = responses["rows"].toArray()[questionRow(responses, 2)].toArray();
    EXPECT_EQ(
        y, (QJsonArray{QJsonArray{2, "int"}, QJsonArray{"Вопрос 2", "str"}, QJsonArray{"y", "str"},
                       QJsonArray{3, "int"}, QJsonArray{60, "int"}, QJsonArray{0, "int"},
                       QJsonArray{1.67, "float"}, QJsonArray{10.2, "float"},
                       QJsonArray{-85.7, "float"}, QJsonArray{90.3, "float"},
                       QJsonArray{"Белова Дарья, Белова Дарья, Ёлкина Анна", "str"}}));
}

// The list of 9А names Ёлкина as "Елкина" and Сидоров, who sat nothing;
// Егоров sat it without being listed. 8Б's list is of no class counted.
TEST_F(ReportCommands, StatsNameWhoOfTheClassListsDidNotSitIt) {
    const QString classes = path("списки");
    QDir().mkpath(classes);
    writeClassFile(
        classes + QStringLiteral("/девятый.cls"), u"9", u"А",
        {u"Иванов Пётр", u"Белова Дарья", u"Елкина Анна", u"Зайцев Олег", u"Сидоров Ян"});
    writeClassFile(classes + QStringLiteral("/8б.cls"), u"8", u"Б", {u"Громов Ян"});
    const QJsonArray sidorov{QJsonObject{{"MyClass", "9"},
                                         {"MyClassLitera", QStringLiteral("А")},
                                         {"FIO", QStringLiteral("Сидоров Ян")}}};
    for (const char* attempts : {"all", "last"}) {
        const Outcome run =
            stats(LessonFixture::kLesson, {"--classes", classes, "--attempts", attempts});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QJsonObject json = run.json().object();
        EXPECT_EQ(json["missed"], QJsonValue(1)) << attempts;
        EXPECT_EQ(json["absent"], sidorov) << attempts;
        EXPECT_EQ(json["unlistedClasses"], QJsonArray()) << attempts;
    }

    const QList<QStringList> records =
        stats(LessonFixture::kLesson, {"--classes", classes, "--format", "csv"}).csv();
    const qsizetype missed = records.indexOf(QStringList{"Не сдавали", "1"});
    ASSERT_GE(missed, 0);
    EXPECT_EQ(records.value(missed + 1), (QStringList{"Кто не сдавал", "Сидоров Ян (9А)"}));
    EXPECT_LT(missed, recordStartingWith(records, QStringLiteral("№")));
    const QString book = path("не сдавали.xlsx");
    ASSERT_EQ(stats(LessonFixture::kLesson, {"--classes", classes, "--output", book}).exitCode, 0);
    EXPECT_EQ(cellRightOf(firstSheet(book), QStringLiteral("Не сдавали")),
              (QJsonArray{1, QStringLiteral("int")}));
    // Without lists, no line of them.
    EXPECT_EQ(recordStartingWith(stats(LessonFixture::kLesson, {"--format", "csv"}).csv(),
                                 QStringLiteral("Не сдавали")),
              -1);

    // A list that cannot be read would pass its class off as all present.
    writeBytes(classes + QStringLiteral("/сбой.cls"), "not a class file\r\n");
    const Outcome damaged = stats(LessonFixture::kLesson, {"--classes", classes});
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_TRUE(damaged.out.isEmpty());
    EXPECT_TRUE(damaged.err.contains(classes + QStringLiteral("/сбой.cls")))
        << damaged.err.toStdString();
    const Outcome missing = stats(LessonFixture::kLesson, {"--classes", path("нет")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(path("нет"))) << missing.err.toStdString();
}

// From 11.12 on: f, c, d and e of the lesson, and Иванов Пётр's other
// lesson. Figures of Законы Ньютона over 2, 4, 4, 5: успеваемость and
// качество 3/4 = 75.0, СОУ (16 + 64 + 64 + 100)/4 = 61.0; of Сила трения
// over 5: 100 each.
TEST_F(ReportCommands, JournalGivesTheFilteredResultsStudentsAgainstLessons) {
    const QByteArray expected = R"({"lessons": [
          {"MySubject": "Физика", "MyTheme": "Механика", "MySubTheme": "Законы Ньютона",
           "first": "2026-12-11T09:30:00", "success": 75, "quality": 75, "sou": 61,
           "notTaken": null},
          {"MySubject": "Физика", "MyTheme": "Механика", "MySubTheme": "Сила трения",
           "first": "2026-12-13T09:00:00", "success": 100, "quality": 100, "sou": 100,
           "notTaken": null}],
        "students": [
          {"MyClass": "9", "MyClassLitera": "А", "FIO": "Белова Дарья", "marks": [[2], []],
           "mean": 2, "count": 1, "listed": null},
          {"MyClass": "9", "MyClassLitera": "А", "FIO": "Егоров Иван", "marks": [[4], []],
           "mean": 4, "count": 1, "listed": null},
          {"MyClass": "9", "MyClassLitera": "А", "FIO": "Ёлкина Анна", "marks": [[4], []],
           "mean": 4, "count": 1, "listed": null},
          {"MyClass": "9", "MyClassLitera": "А", "FIO": "Зайцев Олег", "marks": [[5], []],
           "mean": 5, "count": 1, "listed": null},
          {"MyClass": "9", "MyClassLitera": "А", "FIO": "Иванов Пётр", "marks": [[], [5]],
           "mean": 5, "count": 1, "listed": null}],
        "lessonMeans": [3.75, 5], "counting": "all", "classList": null})";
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
    ASSERT_EQ(csv.size(), header + 10);
    EXPECT_EQ(csv[header + 5], (QStringList{"Иванов Пётр", "", "5", "5.00", "1"}));
    EXPECT_EQ(csv[header + 6].first(), QStringLiteral("Средний балл"));
    EXPECT_EQ(csv[header + 9], (QStringList{"СОУ, %", "61.0", "100.0"}));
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
        {{"journal", results}, "8в.xls", noFormat + ".json, .csv, .xlsx или .pdf"},
        {{"journal", results}, "журнал", noFormat + ".json, .csv, .xlsx или .pdf"},
        {{"journal", results}, "журнал.txt", noFormat + ".json, .csv, .xlsx или .pdf"},
        {{"journal", results, "--format", "json"}, "8в.csv", otherFormat.arg("%1", "json")},
        {{"journal", results, "--format", "csv"}, "8в.xlsx", otherFormat.arg("%1", "csv")},
        {{"journal", results, "--format", "xlsx"}, "8в.xls", otherFormat.arg("%1", "xlsx")},
        {{"scan", results}, "список.xlsx", noFormat + ".csv или .json"},
        {{"scan", results, "--format", "json"}, "список.csv", otherFormat.arg("%1", "json")},
        {stats, "статистика.xls", noFormat + ".json, .csv, .xlsx или .pdf"},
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
        {{"stats", results, "--subject", s, "--theme", t, "--lesson", "x", "--attempts", "worst"},
         u"Неизвестный выбор попыток worst: нужно all, first, last или best"},
        {{"stats", results, "--subject", s, "--theme", t, "--lesson", "x", "--attempts", "Last"},
         u"Неизвестный выбор попыток Last"},
        {{"journal", results, "--format", "xlsx"}, u"Книга Excel не выводится в терминал"},
        {{"journal", results, "--format", "html"}, u"Неизвестный формат html"},
        {{"journal", results, "--format", "pdf"}, u"PDF не выводится в терминал"},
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

// Results spelling one lesson in several ways are one lesson, whichever
// the folder lists first: 2 and 2 of "математика" and 5 and 4 of
// "Математика" give успеваемость 2/4 = 50 %. The report names the lesson
// as the first result found spells it.
TEST(StatsCommand, CountEverySpellingOfTheLesson) {
    QTemporaryDir dir;
    const QString results = dir.filePath(QStringLiteral("r"));
    const Sitting sittings[] = {
        {u"математика", u"Ёлка", 2},
        {u"Математика", u"елка", 5},
        {u"МАТЕМАТИКА", u"ЁЛКА", 2},
        {u"Математика", u"Елка", 4},
    };
    char name = 'a';
    for (const Sitting& s : sittings)
        writeSitting(QStringLiteral("%1/%2.rsl").arg(results).arg(QChar(name++)), s);
    const QStringList lesson{"stats",   results,  "--subject", "Математика",
                             "--theme", "РАЗДЕЛ", "--lesson",  "ёлка"};
    const Outcome run = dalventa(lesson);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject json = run.json().object();
    EXPECT_EQ(json["attempts"], QJsonValue(4));
    EXPECT_EQ(json["success"], QJsonValue(50));
    EXPECT_EQ(json["marks"], (QJsonObject{{"2", 2}, {"4", 1}, {"5", 1}}));
    const QList<QStringList> records = dalventa(lesson + QStringList{"--format", "csv"}).csv();
    EXPECT_TRUE(records.contains(QStringList{"Предмет", "математика"}));
    EXPECT_TRUE(records.contains(QStringList{"Тема урока", "Ёлка"}));
}

// Alpha over no result says nothing of its questions: results without
// points give no percent, and none counts for it.
TEST(StatsCommand, NoQuestionsOfAnAlphaOverNoResult) {
    QTemporaryDir dir;
    const QString results = dir.filePath(QStringLiteral("r"));
    for (const char* name : {"a", "b", "c"})
        writeSitting(QStringLiteral("%1/%2.rsl").arg(results, QLatin1String(name)),
                     {u"Физика", u"Сила", 4, 0});
    const QStringList lesson{"stats",   results,  "--subject", "Физика",
                             "--theme", "Раздел", "--lesson",  "Сила"};
    const Outcome run = dalventa(lesson);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.json()["attempts"], QJsonValue(3));
    EXPECT_EQ(run.json()["alphaQuestions"], QJsonValue(QJsonValue::Null));
    const QList<QStringList> records = dalventa(lesson + QStringList{"--format", "csv"}).csv();
    EXPECT_EQ(records.value(recordStartingWith(records, QStringLiteral("Вопросов в расчёте α"))),
              (QStringList{"Вопросов в расчёте α", ""}));
}
