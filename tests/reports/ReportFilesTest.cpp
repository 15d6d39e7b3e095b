#include "reports/ReportFiles.h"
#include "catalogue/Journal.h"
#include "catalogue/LessonStats.h"
#include "catalogue/TWorkFilesListKind.h"
#include "common/CsvText.h"
#include "common/IoError.h"
#include "reports/JournalReport.h"
#include "reports/ReportScope.h"
#include "reports/StatsReport.h"
#include "tests/support/LessonFixture.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Workbooks.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numeric>

namespace {

std::vector<int> all(const TWorkFilesList& list) {
    std::vector<int> indexes(size_t(list.Count()));
    std::iota(indexes.begin(), indexes.end(), 0);
    return indexes;
}

class Reports : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        catalogue.SearchRSLByPath(dir.path());
        lesson.removeLateResult();
    }
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    // Of every result the scan found, e.rsl gone since.
    LessonStats lessonStats() const {
        const int first = catalogue.GetNumByFN(lesson.firstResult);
        return LessonStats::of(LessonStats::lessonFiles(catalogue, all(catalogue), first));
    }
    static ReportScope lessonScope9A() {
        ReportScope scope;
        scope.schoolClass = QStringLiteral("9А");
        return lessonScope({LessonFixture::kSubject, LessonFixture::kTheme, LessonFixture::kLesson},
                           scope);
    }

    QTemporaryDir dir;
    LessonFixture lesson{dir.path() + QStringLiteral("/results")};
    TWorkFilesListKind catalogue;
};

// The row whose first cell is text, from the top; -1 when none.
int rowStarting(const QJsonObject& sheet, const QString& text) {
    const QJsonArray rows = sheet["rows"].toArray();
    for (int row = 0; row < rows.size(); ++row)
        if (workbookCell(sheet, row, 0)[0].toString() == text)
            return row;
    return -1;
}

} // namespace

// Every mark is a number in a cell of its own, a retaken lesson a column an
// attempt under its header, so that a spreadsheet's mean over a lesson's
// cells is the program's; the sheet says whose data it holds and prints the
// header on every page, fitted to the page's width.
TEST_F(Reports, JournalWorkbookHoldsEveryMarkAsANumberOfItsOwn) {
    // A second attempt of Иванов Пётр's first lesson, on another day.
    TWorkFilesRec again =
        catalogue.aTWorkFilesRec()[size_t(catalogue.GetNumByFN(lesson.firstResult))];
    again.ResScore = 5;
    again.MyDateTime += 1;
    again.FN += QStringLiteral(".again");
    catalogue.AddTWorkFilesRec(again);
    const Journal journal = Journal::of(catalogue, all(catalogue));
    ReportScope scope;
    scope.schoolClass = QStringLiteral("9А");
    scope.subject = LessonFixture::kSubject;
    scope.made = QDate(2026, 12, 16);
    ReportFiles::write(journalReport(journal, scope), path("journal.xlsx"));

    const QJsonArray sheets = workbookSheets(path("journal.xlsx"));
    ASSERT_EQ(sheets.size(), 1);
    const QJsonObject sheet = sheets[0].toObject();
    EXPECT_EQ(sheet["name"].toString(), QStringLiteral("Журнал"));
    EXPECT_EQ(workbookCell(sheet, 0, 0)[0].toString(),
              QStringLiteral("Журнал — 9А — Физика — все даты"));
    const int header = rowStarting(sheet, QStringLiteral("Ученик"));
    ASSERT_GT(header, 1);
    EXPECT_EQ(workbookCell(sheet, rowStarting(sheet, QStringLiteral("Составлен")), 1)[0].toString(),
              QStringLiteral("16.12.2026"));
    // The lesson over its two attempts, the other lesson over one.
    EXPECT_EQ(workbookCell(sheet, header - 1, 1)[0].toString(),
              QStringLiteral("Законы Ньютона 10.12"));
    EXPECT_TRUE(sheet["merged"].toArray().contains(
        QStringLiteral("B%1:C%1").arg(header))); // openpyxl counts rows from 1
    EXPECT_EQ(workbookCell(sheet, header, 1)[0].toString(), QStringLiteral("1"));
    EXPECT_EQ(workbookCell(sheet, header, 2)[0].toString(), QStringLiteral("2"));
    EXPECT_EQ(workbookCell(sheet, header - 1, 3)[0].toString(),
              QStringLiteral("Сила трения 13.12"));
    EXPECT_EQ(sheet["freeze"].toString(), QStringLiteral("B%1").arg(header + 2));

    // Students in alphabetical order, Ё with Е: Белова, Егоров, Ёлкина, Зайцев, Иванов.
    // Белова Дарья took the lesson twice too; Егоров Иван once, beside an
    // empty cell.
    EXPECT_EQ(workbookCell(sheet, header + 1, 0)[0].toString(), QStringLiteral("Белова Дарья"));
    EXPECT_EQ(workbookCell(sheet, header + 1, 1), (QJsonArray{2, QStringLiteral("int")}));
    EXPECT_EQ(workbookCell(sheet, header + 1, 2), (QJsonArray{2, QStringLiteral("int")}));
    EXPECT_EQ(workbookCell(sheet, header + 2, 1), (QJsonArray{4, QStringLiteral("int")}));
    EXPECT_EQ(workbookCell(sheet, header + 2, 2)[1].toString(), QStringLiteral("NoneType"));
    const int ivanov = header + 5;
    EXPECT_EQ(workbookCell(sheet, ivanov, 0)[0].toString(), QStringLiteral("Иванов Пётр"));
    EXPECT_EQ(workbookCell(sheet, ivanov, 1), (QJsonArray{3, QStringLiteral("int")}));
    EXPECT_EQ(workbookCell(sheet, ivanov, 2), (QJsonArray{5, QStringLiteral("int")}));
    const QJsonArray mean = workbookCell(sheet, ivanov, 4); // 3, 5 and 5 of the other lesson
    EXPECT_EQ(mean[1].toString(), QStringLiteral("float"));
    EXPECT_EQ(mean[0].toDouble(), 4.33); // to the hundredth, as shown
    EXPECT_EQ(workbookCell(sheet, ivanov, 5), (QJsonArray{3, QStringLiteral("int")}));

    // A spreadsheet's mean over the lesson's cells is the program's mean.
    double sum = 0;
    int count = 0;
    for (int row = header + 1; row < ivanov + 1; ++row)
        for (int column : {1, 2})
            if (const QJsonArray cell = workbookCell(sheet, row, column);
                cell[1].toString() == QStringLiteral("int")) {
                sum += cell[0].toDouble();
                ++count;
            }
    ASSERT_TRUE(journal.lessonMean(0).has_value());
    EXPECT_NEAR(sum / count, *journal.lessonMean(0), 0.005);
    EXPECT_EQ(workbookCell(sheet, ivanov + 1, 0)[0].toString(), QStringLiteral("Средний балл"));
    EXPECT_NEAR(workbookCell(sheet, ivanov + 1, 1)[0].toDouble(), *journal.lessonMean(0), 1e-9);

    EXPECT_EQ(sheet["printTitleRows"].toString(),
              QStringLiteral("$%1:$%2").arg(header).arg(header + 1));
    // The lines above ("16.12.2026") run over the marks' narrow columns.
    EXPECT_LT(sheet["widths"].toObject()["B"].toDouble(), 8); // the mean "2.67", not the day
    EXPECT_EQ(sheet["fitToWidth"].toInt(), 1);
}

// Two lessons of one name are told apart by their subjects.
TEST_F(Reports, LessonsOfOneNameAreHeadedWithTheirSubjects) {
    TWorkFilesRec chemistry =
        catalogue.aTWorkFilesRec()[size_t(catalogue.GetNumByFN(lesson.firstResult))];
    chemistry.MySubject = wideToAnsi(u"Химия");
    chemistry.FN += QStringLiteral(".chemistry");
    catalogue.AddTWorkFilesRec(chemistry);
    const ReportTable table = journalReport(Journal::of(catalogue, all(catalogue)));
    // A retaken lesson heads its attempts' columns from the row above.
    const QStringList lessons = table.groupRow();
    EXPECT_TRUE(lessons.contains(QStringLiteral("Законы Ньютона (Физика) 10.12")));
    EXPECT_TRUE(lessons.contains(QStringLiteral("Законы Ньютона (Химия) 10.12")));
    EXPECT_TRUE(lessons.contains(QStringLiteral("Сила трения 13.12")));
}

// The fixture's five readable results (see LessonFixture.cpp): Q1 is two
// questions, its text changed in version v2; no question is in every
// result, so no alpha. Every figure is a number in a cell of its own and a
// figure that is none an empty cell.
TEST_F(Reports, StatisticsWorkbookAndCsvHoldTheSummaryAndTheQuestionsHardestFirst) {
    const ReportTable table = statsReport(lessonStats(), lessonScope9A());
    ReportFiles::write(table, path("stats.xlsx"));
    ReportFiles::write(table, path("stats.csv"));
    ReportFiles::write(table, path("russian.csv"), ReportFiles::CsvForm::Spreadsheet);

    const QJsonObject sheet = workbookSheets(path("stats.xlsx"))[0].toObject();
    EXPECT_EQ(sheet["name"].toString(), QStringLiteral("Статистика"));
    const int header = rowStarting(sheet, QStringLiteral("№"));
    ASSERT_GT(header, 0);
    EXPECT_EQ(sheet["freeze"].toString(), QStringLiteral("A%1").arg(header + 2));
    EXPECT_EQ(workbookCell(sheet, 0, 0)[0].toString(),
              QStringLiteral("Статистика урока — 9А — Физика — Законы Ньютона — все даты"));
    const struct {
        const char* label;
        QJsonArray value;
    } lines[] = {
        {"Попытки", {"Все попытки", "str"}},
        {"Результатов", {5, "int"}},
        {"Медиана процента", {37.5, "float"}},
        {"Размах", {25, "int"}},
        {"Стандартное отклонение процента", {14.4, "float"}},
        {"Надёжность теста (α)", {-0.727, "float"}},
        {"Вопросов в расчёте α", {2, "int"}},
        {"Стандартная ошибка процента", {18.9, "float"}},
        {"Оценка 2", {2, "int"}},
    };
    for (const auto& line : lines) {
        const int row = rowStarting(sheet, QString::fromUtf8(line.label));
        ASSERT_GT(row, 0) << line.label;
        EXPECT_EQ(workbookCell(sheet, row, 1), line.value) << line.label;
    }
    EXPECT_EQ(workbookCell(sheet, rowStarting(sheet, QStringLiteral("Размах")), 2),
              (QJsonArray{50, "int"}));
    EXPECT_EQ(sheet["printTitleRows"].toString(), QStringLiteral("$%1:$%1").arg(header + 1));
    // Q9 (none right) first: no discrimination, no bounds of it, empty.
    EXPECT_EQ(workbookCell(sheet, header + 1, 0), (QJsonArray{9, "int"}));
    EXPECT_EQ(workbookCell(sheet, header + 1, 6), (QJsonArray{79.3, "float"}));
    for (const int none : {7, 8, 9, 10, 11})
        EXPECT_EQ(workbookCell(sheet, header + 1, none)[1].toString(), QStringLiteral("NoneType"))
            << none;
    const QJsonArray q2 = sheet["rows"].toArray()[header + 2].toArray();
    EXPECT_EQ(q2, (QJsonArray{QJsonArray{2, "int"}, QJsonArray{"Вопрос 2", "str"},
                              QJsonArray{"v1, v2", "str"}, QJsonArray{5, "int"},
                              QJsonArray{20, "int"}, QJsonArray{3.6, "float"},
                              QJsonArray{62.4, "float"}, QJsonArray{-37.5, "float"},
                              QJsonArray{-94.5, "float"}, QJsonArray{75.8, "float"},
                              QJsonArray{-42.9, "float"}, QJsonArray{QJsonValue(), "NoneType"},
                              QJsonArray{"y (3)", "str"}, QJsonArray{"мало данных", "str"}}));

    const QByteArray csv = readBytes(path("stats.csv"));
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    const QList<QStringList> records = CsvText::parse(QString::fromUtf8(csv));
    EXPECT_TRUE(records.contains(QStringList{"Вопросов в расчёте α", "2"}));
    const auto questions = std::find(records.begin(), records.end(), table.headers);
    ASSERT_NE(questions, records.end());
    EXPECT_EQ(*(questions + 2),
              (QStringList{"2", "Вопрос 2", "v1, v2", "5", "20.0", "3.6", "62.4", "-37.5", "-94.5",
                           "75.8", "-42.9", "", "y (3)", "мало данных"}));
    // The two questions 1 last, told apart by their texts and versions.
    EXPECT_EQ(*(records.end() - 2), (QStringList{"1", "Другой текст", "v2", "1", "100.0", "20.7",
                                                 "100.0", "", "", "", "", "", "", "мало данных"}));
    EXPECT_EQ(records.last(),
              (QStringList{"1", "Первый закон Ньютона?", "v1", "4", "100.0", "51.0", "100.0",
                           "52.2", "-88.1", "98.8", "100.0", "", "", "мало данных"}));

    // For a Russian spreadsheet: semicolons and decimal commas.
    const QString russianText = QString::fromUtf8(readBytes(path("russian.csv")));
    const QList<QStringList> russian = CsvText::parse(russianText, u';');
    EXPECT_TRUE(russian.contains(QStringList{"Стандартное отклонение процента", "14,4"}));
    EXPECT_TRUE(russian.contains(QStringList{"Размах", "25", "50"}));
    // A negative figure stays a number: no quote, no apostrophe before it.
    EXPECT_TRUE(russianText.contains(QStringLiteral(";20,0;3,6;62,4;-37,5;-94,5;75,8;-42,9;;")));
    EXPECT_EQ(russian.last().mid(4, 7),
              (QStringList{"100,0", "51,0", "100,0", "52,2", "-88,1", "98,8", "100,0"}));
}

// Every answer of every question, by question and then most given first,
// with the pupil of each row, repeats kept; a workbook of both sheets and a
// CSV of both tables.
TEST_F(Reports, ResponsesSheetNamesWhoGaveEachAnswer) {
    const LessonStats stats = lessonStats();
    const QList<ReportTable> tables{statsReport(stats, lessonScope9A()),
                                    responsesReport(stats, lessonScope9A())};
    ReportFiles::write(tables, path("both.xlsx"));
    ReportFiles::write(tables, path("both.csv"));

    const QJsonArray sheets = workbookSheets(path("both.xlsx"));
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets[0].toObject()["name"].toString(), QStringLiteral("Статистика"));
    const QJsonObject sheet = sheets[1].toObject();
    EXPECT_EQ(sheet["name"].toString(), QStringLiteral("Ответы"));
    EXPECT_EQ(workbookCell(sheet, 0, 0)[0].toString(),
              QStringLiteral("Ответы на вопросы — 9А — Физика — Законы Ньютона — все даты"));
    const int header = rowStarting(sheet, QStringLiteral("№"));
    ASSERT_GT(header, 0);
    EXPECT_EQ(sheet["freeze"].toString(), QStringLiteral("A%1").arg(header + 2));
    EXPECT_EQ(workbookCell(sheet, rowStarting(sheet, QStringLiteral("Попытки")), 1)[0].toString(),
              QStringLiteral("Все попытки"));
    // Q1 "Другой текст", Q1 "Первый закон Ньютона?", then Q2's three answers.
    const QJsonArray rows = sheet["rows"].toArray();
    ASSERT_EQ(rows.size(), header + 1 + 9);
    // "y" against the rest of Q2's rows, 1 1 3 of 2 1 1 1 3: 1/√96, Fisher's
    // bounds over 5 rows.
    EXPECT_EQ(
        rows[header + 3].toArray(),
        (QJsonArray{QJsonArray{2, "int"}, QJsonArray{"Вопрос 2", "str"}, QJsonArray{"y", "str"},
                    QJsonArray{3, "int"}, QJsonArray{60, "int"}, QJsonArray{0, "int"},
                    QJsonArray{1.67, "float"}, QJsonArray{10.2, "float"},
                    QJsonArray{-85.7, "float"}, QJsonArray{90.3, "float"},
                    QJsonArray{"Белова Дарья, Белова Дарья, Ёлкина Анна", "str"}}));
    EXPECT_EQ(workbookCell(sheet, header + 2, 6), (QJsonArray{0.75, "float"}));
    // Every row gave it: it tells nobody apart.
    EXPECT_EQ(workbookCell(sheet, header + 2, 7)[1].toString(), QStringLiteral("NoneType"));
    EXPECT_EQ(workbookCell(sheet, header + 2, 10)[0].toString(),
              QStringLiteral("Иванов Пётр, Белова Дарья, Ёлкина Анна, Егоров Иван"));

    const QList<QStringList> records =
        CsvText::parse(QString::fromUtf8(readBytes(path("both.csv"))));
    const qsizetype second =
        std::find(records.begin(), records.end(),
                  QStringList{"Ответы на вопросы — 9А — Физика — Законы Ньютона — все даты"}) -
        records.begin();
    ASSERT_LT(second, records.size());
    EXPECT_EQ(records[second - 1], QStringList{""}); // a blank line between the tables
    EXPECT_EQ(records[second - 2].value(1), QStringLiteral("Первый закон Ньютона?"));
    EXPECT_EQ(records.last(), (QStringList{"9", "Вопрос 9", "нет", "1", "100.0", "0", "0.00", "",
                                           "", "", "Егоров Иван"}));
}

// Why each question has its verdict comes after the questions, in their
// order: a sheet of its own in a workbook, the next table in CSV, before
// the answers when they are asked for.
TEST_F(Reports, TheVerdictsReasonsFollowTheQuestions) {
    const LessonStats stats = lessonStats();
    const std::vector<LessonStats::Question> hardest = stats.hardestFirst();
    const QList<ReportTable> tables = statsReports(stats, lessonScope9A(), hardest, false);
    ReportFiles::write(tables, path("verdicts.xlsx"));
    ReportFiles::write(tables, path("verdicts.csv"));

    const QJsonArray sheets = workbookSheets(path("verdicts.xlsx"));
    ASSERT_EQ(sheets.size(), 2);
    const QJsonObject sheet = sheets[1].toObject();
    EXPECT_EQ(sheet["name"].toString(), QStringLiteral("Выводы"));
    EXPECT_EQ(workbookCell(sheet, 0, 0)[0].toString(),
              QStringLiteral("Выводы по вопросам — 9А — Физика — Законы Ньютона — все даты"));
    const int header = rowStarting(sheet, QStringLiteral("№"));
    ASSERT_GT(header, 0);
    QStringList headers;
    for (const QJsonValue& cell : sheet["rows"].toArray()[header].toArray())
        headers.append(cell.toArray()[0].toString());
    EXPECT_EQ(headers, (QStringList{"№", "Итог", "Почему"}));
    ASSERT_EQ(sheet["rows"].toArray().size(), header + 1 + qsizetype(hardest.size()));
    for (size_t i = 0; i < hardest.size(); ++i) {
        const int row = header + 1 + int(i);
        EXPECT_EQ(workbookCell(sheet, row, 0), (QJsonArray{hardest[i].TestID, "int"})) << i;
        EXPECT_EQ(workbookCell(sheet, row, 2)[0].toString(), hardest[i].verdictWhy) << i;
    }
    EXPECT_EQ(workbookCell(sheet, header + 1, 2)[0].toString(),
              QStringLiteral("ответов всего 1, а для вывода нужно хотя бы 10")); // Q9

    const QList<QStringList> records =
        CsvText::parse(QString::fromUtf8(readBytes(path("verdicts.csv"))));
    const qsizetype reasons = records.indexOf(
        QStringList{"Выводы по вопросам — 9А — Физика — Законы Ньютона — все даты"});
    ASSERT_GT(reasons, records.indexOf(tables[0].headers));
    EXPECT_EQ(records[reasons - 1], QStringList{""});
    EXPECT_EQ(records.last(),
              (QStringList{"1", "мало данных", "ответов всего 4, а для вывода нужно хотя бы 10"}));

    QStringList names;
    for (const ReportTable& table : statsReports(stats, lessonScope9A(), hardest, true))
        names.append(table.name);
    EXPECT_EQ(names, (QStringList{"Статистика", "Выводы", "Ответы"}));
}

// A pupil's name or an answer that reads as a formula stays a text: a
// string in the workbook, quoted behind an apostrophe in CSV.
TEST_F(Reports, AnswersAndNamesNeverBecomeFormulas) {
    LessonStats stats;
    LessonStats::Question question;
    question.TestID = 1;
    question.MyTestText = "=1+1";
    question.responses.push_back({"=SUM(A1:A9)", 1, 100, 0, 0, {"@cmd", "+7"}});
    stats.questions.push_back(question);
    const QList<ReportTable> tables{statsReport(stats, {}), responsesReport(stats, {})};
    ReportFiles::write(tables, path("formulas.xlsx"));

    const QJsonArray sheets = workbookSheets(path("formulas.xlsx"));
    ASSERT_EQ(sheets.size(), 2);
    for (const QJsonValue& sheet : sheets)
        EXPECT_TRUE(sheet["formulas"].toArray().isEmpty())
            << sheet["name"].toString().toStdString();
    const QJsonObject responses = sheets[1].toObject();
    const int row = rowStarting(responses, QStringLiteral("№")) + 1;
    EXPECT_EQ(workbookCell(responses, row, 2), (QJsonArray{"=SUM(A1:A9)", "str"}));
    EXPECT_EQ(workbookCell(responses, row, 10), (QJsonArray{"@cmd, +7", "str"}));
    const QList<QStringList> records = CsvText::parse(ReportFiles::csv(tables));
    EXPECT_EQ(records.last(), (QStringList{"1", "'=1+1", "'=SUM(A1:A9)", "1", "100.0", "0", "0.00",
                                           "", "", "", "'@cmd, +7"}));
}

// A text longer than a cell holds (the pupils of one answer over a whole
// school) is cut and says so, instead of leaving the cell out.
TEST_F(Reports, ATextLongerThanACellHoldsIsCutNotLost) {
    ReportTable table;
    table.name = QStringLiteral("Ответы");
    table.headers = {QStringLiteral("Ученики")};
    const QString pupils = QStringLiteral("Белова Дарья, ").repeated(3000); // 42,000 characters
    table.rows = {{pupils}};
    ReportFiles::write(table, path("long.xlsx"));
    const QJsonObject sheet = workbookSheets(path("long.xlsx"))[0].toObject();
    const QString cell =
        workbookCell(sheet, rowStarting(sheet, QStringLiteral("Ученики")) + 1, 0).at(0).toString();
    EXPECT_EQ(cell.size(), 32767);
    EXPECT_TRUE(cell.endsWith(u'…'));
    EXPECT_TRUE(pupils.startsWith(cell.chopped(1)));
}

TEST_F(Reports, AFailedWriteLeavesTheEarlierFile) {
    writeBytes(path("kept.xlsx"), "earlier");
    const Journal journal = Journal::of(catalogue, all(catalogue));
    {
        const FileSizeLimit full(1024); // the workbook is larger
        EXPECT_THROW(ReportFiles::write(journalReport(journal), path("kept.xlsx")), IoError);
    }
    EXPECT_EQ(readBytes(path("kept.xlsx")), "earlier");
    EXPECT_THROW(ReportFiles::write(journalReport(journal), path("no/such/folder/a.xlsx")),
                 IoError);
    // Two sheets of one name make no workbook, rather than a broken one.
    EXPECT_THROW(
        ReportFiles::write({journalReport(journal), journalReport(journal)}, path("kept.xlsx")),
        IoError);
    EXPECT_EQ(readBytes(path("kept.xlsx")), "earlier");
}

// Every report says whose data it holds, and its file is named so.
TEST(ReportScope, NamesTheClassSubjectLessonAndDates) {
    ReportScope all;
    all.made = QDate(2026, 12, 16);
    ReportScope narrowed = all;
    narrowed.schoolClass = QStringLiteral("8В");
    narrowed.subject = QStringLiteral("Физика");
    narrowed.lesson = QStringLiteral("Законы: Ньютона?");
    narrowed.from = QDate(2026, 12, 1);
    narrowed.to = QDate(2026, 12, 8);
    ReportScope onward = all;
    onward.from = QDate(2026, 12, 1);
    ReportScope papers = all;
    papers.lessonType = QStringLiteral("контрольные работы");
    const struct {
        ReportScope scope;
        QString title;
        QString file;
    } cases[] = {
        {all, "Журнал — все классы — все даты", "Журнал 2026-12-16.xlsx"},
        {narrowed, "Журнал — 8В — Физика — Законы: Ньютона? — с 01.12.2026 по 08.12.2026",
         "Журнал 8В Физика Законы- Ньютона- 2026-12-16.xlsx"},
        {onward, "Журнал — все классы — с 01.12.2026", "Журнал 2026-12-16.xlsx"},
        {papers, "Журнал — все классы — контрольные работы — все даты",
         "Журнал контрольные работы 2026-12-16.xlsx"},
    };
    EXPECT_EQ(ReportScope::className({}, QStringLiteral("В")), QStringLiteral("литера В"));
    EXPECT_EQ(ReportScope::className(QStringLiteral("8"), QStringLiteral("В")),
              QStringLiteral("8В"));
    for (const auto& c : cases) {
        EXPECT_EQ(c.scope.title(QStringLiteral("Журнал")), c.title);
        EXPECT_EQ(c.scope.fileName(QStringLiteral("Журнал"), QStringLiteral(".xlsx")), c.file);
    }
    EXPECT_EQ(all.lines(), (QList<QVariantList>{{"Класс", "все классы"},
                                                {"Предмет", "все предметы"},
                                                {"Раздел", "все разделы"},
                                                {"Тема урока", "все уроки"},
                                                {"Даты", "все даты"},
                                                {"Составлен", "16.12.2026"}}));
    // A type chosen is named after the lesson; every type goes unsaid.
    EXPECT_EQ(papers.lines().mid(3, 2), (QList<QVariantList>{{"Тема урока", "все уроки"},
                                                             {"Тип урока", "контрольные работы"}}));
}
