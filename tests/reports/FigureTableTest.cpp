/*
 * Follows single figures from a value to the text a page shows and the cells a report holds, then
 * checks that the two statistics sheets agree with the shared column tables. The sheet tests fill
 * one Question or Response by hand, build the sheet with statsReport or responsesReport, and run
 * each column's value function on the same struct, so both sides start from the same data. The
 * last test takes a range through the lines above a report and on into parsed CSV.
 */
#include "reports/FigureTable.h"
#include "common/CsvText.h"
#include "reports/ReportFiles.h"
#include "reports/StatsColumns.h"
#include "reports/StatsReport.h"
#include "tests/support/ExpectedQuestionColumns.h"

#include <gtest/gtest.h>

// Each kind of figure as a person reads it, as a report's cell holds it
// and as a line above a report holds it after its label.
TEST(FigureValue, EachKindReadsAndIsHeldAsItIs) {
    // A missing number, or a range lacking an end, is no figure at all: empty text, an invalid
    // QVariant as the cell, and a line of one invalid QVariant rather than an empty list. Numbers
    // stay numbers in a cell, so 62.5 with two decimals reads "62.50" but is held as 62.5. A range
    // is where cell and line part: one text "40.0–95.5" in the cell, two numbers 40.0 and 95.5 in
    // the line.
    const struct {
        const char* what;
        FigureValue value;
        int decimals;
        QString read;
        QVariant cell;
        QVariantList line;
    } cases[] = {
        {"none", FigureValue(), 1, "", QVariant(), {QVariant()}},
        {"whole", Figure::whole(24), 2, "24", QVariant(qlonglong(24)), {qlonglong(24)}},
        {"number", Figure::number(62.5), 2, "62.50", 62.5, {62.5}},
        {"negative", Figure::number(-0.25), 3, "-0.250", -0.25, {-0.25}},
        {"number none", Figure::number(std::nullopt), 1, "", QVariant(), {QVariant()}},
        {"text", Figure::text(QStringLiteral("y (2)")), 1, "y (2)", "y (2)", {"y (2)"}},
        {"texts",
         FigureValue(QStringList{"Белова Дарья", "Ёлкина Анна"}),
         0,
         "Белова Дарья, Ёлкина Анна",
         "Белова Дарья, Ёлкина Анна",
         {"Белова Дарья, Ёлкина Анна"}},
        {"range", Figure::range(40, 95.5), 1, "40.0–95.5", "40.0–95.5", {40.0, 95.5}},
        {"range without an end", Figure::range(40, std::nullopt), 1, "", QVariant(), {QVariant()}},
        {"yes", Figure::yesNo(true), 1, "да", "да", {"да"}},
        {"no", Figure::yesNo(false), 1, "нет", "нет", {"нет"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Figure::read(c.value, c.decimals), c.read) << c.what;
        EXPECT_EQ(Figure::cell(c.value, c.decimals), c.cell) << c.what;
        // QVariant equality converts between numeric types, so a double 24.0 would equal the
        // expected qlonglong 24; comparing the type ids as well tells them apart.
        EXPECT_EQ(Figure::cell(c.value, c.decimals).typeId(), c.cell.typeId()) << c.what;
        EXPECT_EQ(Figure::lineCells(c.value, c.decimals), c.line) << c.what;
    }
}

// The sheet's question columns are the table's: its header, decimals and
// meaning, and each question's cell as the page reads it; the table's are
// those the sheet has always had.
TEST(FigureTable, TheStatisticsSheetHasEachQuestionColumnOfTheTable) {
    LessonStats::Question q;
    q.TestID = 7;
    q.MyTestText = wideToAnsi(u"Сколько будет 2 + 2?");
    q.versions = QStringLiteral("v1");
    q.attempts = 12;
    q.facility = 41.7;
    q.facilityLow = 19.3;
    q.facilityHigh = 68.1;
    q.discrimination = -12.5;
    q.discriminationLow = -63;
    q.discriminationHigh = 47.4;
    q.efficiency = -20;
    q.alphaIfDeleted = 0.705;
    q.commonWrongAnswer = "5";
    q.commonWrongCount = 4;
    q.verdict = LessonStats::Verdict::CheckKey;
    LessonStats stats;
    stats.questions = {q};
    const ReportTable sheet = statsReport(stats, {});

    const auto& columns = StatsQuestions::columns();
    // These sizes are asserted, not just expected, because the loop indexes the columns, the
    // headers and the first row; a mismatch has to end the test before any of that.
    ASSERT_EQ(columns.size(), std::size(kExpectedQuestionColumns));
    ASSERT_EQ(sheet.headers.size(), qsizetype(columns.size()));
    ASSERT_EQ(sheet.rows.size(), 1);
    // e.column is one index into the table, the headers, the decimals, the tooltips and the row's
    // cells, so a column moved in only one of them fails here.
    for (const ExpectedQuestionColumn& e : kExpectedQuestionColumns) {
        const FigureColumn<LessonStats::Question>& column = columns[size_t(e.column)];
        const QString header = QString::fromUtf16(e.header);
        SCOPED_TRACE(header.toStdString());
        QStringList keys;
        // A column may carry several JSON keys, and the list comparison checks their order as well
        // as their names.
        for (const JsonKey<LessonStats::Question>& key : column.json)
            keys.append(key.key);
        EXPECT_EQ(column.header, header);
        EXPECT_EQ(column.decimals, e.decimals);
        EXPECT_EQ(keys, e.json);
        EXPECT_EQ(sheet.headers[e.column], header);
        EXPECT_EQ(sheet.decimals[e.column], e.decimals);
        EXPECT_EQ(sheet.toolTips[e.column], column.toolTip);
        EXPECT_EQ(sheet.text(sheet.rows[0][e.column], 0, e.column),
                  Figure::read(column.value(q), column.decimals));
    }
    // The wrong answer and how many gave it share one cell: answer "5" with a count of 4 becomes
    // "5 (4)".
    EXPECT_EQ(sheet.rows[0][StatsQuestions::CommonWrong], QStringLiteral("5 (4)"));
}

// The answers sheet is the question's number and text, then the columns of
// the answer table the page shows: each under its header, with its
// decimals and meaning, and each answer's cell as the page reads it.
TEST(FigureTable, TheAnswersSheetHasEachColumnOfTheAnswerTable) {
    LessonStats::Response r;
    r.answer = wideToAnsi(u"По движению");
    r.count = 9;
    r.share = 31;
    r.meanRest = 6.11;
    r.pupils = {wideToAnsi(u"Захаров Роман"), wideToAnsi(u"Гусева Алёна")};
    r.discrimination = 9;
    r.discriminationLow = -28.6;
    r.discriminationHigh = 44.2;
    LessonStats::Question q;
    q.TestID = 4;
    q.MyTestText = wideToAnsi(u"Как направлена сила трения?");
    // Initializer lists copy their elements, so r has to be complete before it goes into q, and q
    // before it goes into stats.
    q.responses = {r};
    LessonStats stats;
    stats.questions = {q};
    const ReportTable sheet = responsesReport(stats, {});

    // Spelled out in full, so that a header changed in the column table fails here even though the
    // sheet would still agree with the table.
    const QStringList headers = {"№",
                                 "Вопрос",
                                 "Ответ",
                                 "Ответов",
                                 "Доля, %",
                                 "Верных",
                                 "Средний балл за остальные вопросы",
                                 "Различение",
                                 "Различение от",
                                 "Различение до",
                                 "Ученики"};
    EXPECT_EQ(sheet.headers, headers);
    ASSERT_EQ(sheet.rows.size(), 1);
    const auto& columns = StatsResponses::columns();
    ASSERT_EQ(sheet.headers.size(), qsizetype(columns.size()) + 2);
    for (size_t i = 0; i < columns.size(); ++i) {
        // The first two sheet columns belong to the question, so table column 0, "Ответ", stands
        // at sheet column 2.
        const qsizetype at = qsizetype(i) + 2;
        SCOPED_TRACE(columns[i].header.toStdString());
        EXPECT_EQ(sheet.headers[at], columns[i].header);
        EXPECT_EQ(sheet.decimals[at], columns[i].decimals);
        EXPECT_EQ(sheet.toolTips[at], columns[i].toolTip);
        EXPECT_EQ(sheet.text(sheet.rows[0][at], 0, at),
                  Figure::read(columns[i].value(r), columns[i].decimals));
    }
    // The number is the question's TestID, 4, and not its position: it is the only question in
    // these statistics.
    EXPECT_EQ(sheet.rows[0].mid(0, 3),
              (QVariantList{4, "Как направлена сила трения?", "По движению"}));
    // Sheet columns 7 to 10: the discrimination, its two bounds and the pupils. The names keep the
    // order they have in the response; sorted, Гусева would come before Захаров.
    EXPECT_EQ(sheet.rows[0].mid(7),
              (QVariantList{9.0, -28.6, 44.2, "Захаров Роман, Гусева Алёна"}));
}

// "Размах" reads as one figure on paper, and is two numbers in a
// spreadsheet, with its decimal comma in a Russian one; without percents
// it is an empty cell.
TEST(FigureTable, ARangeIsTwoNumbersInAFileAndOneFigureOnPaper) {
    // Gives the index of the line labelled "Размах", or -1. Both returns must be qsizetype for the
    // lambda's return type to be deduced, and value(0) makes an empty line a non-match instead of
    // an out-of-range access.
    const auto lineOf = [](const ReportTable& sheet) {
        for (qsizetype i = 0; i < sheet.above.size(); ++i)
            if (sheet.above[i].value(0) == QStringLiteral("Размах"))
                return i;
        return qsizetype(-1);
    };
    LessonStats stats;
    stats.minPercent = 40;
    stats.maxPercent = 95.5;
    const ReportTable sheet = statsReport(stats, {});
    const qsizetype line = lineOf(sheet);
    ASSERT_GE(line, 0);
    EXPECT_EQ(sheet.above[line], (QVariantList{"Размах", 40.0, 95.5}));
    // aboveTexts is looked up by the line's index in above and holds the text for paper, while
    // above itself keeps the two numbers.
    EXPECT_EQ(sheet.aboveTexts.value(line), QStringLiteral("40.0–95.5"));
    // The spreadsheet form separates fields with semicolons, which leaves the comma free for
    // decimals: 95.5 comes back as "95,5" and 40.0 as plain "40".
    const QList<QStringList> russian =
        CsvText::parse(ReportFiles::csv(sheet, ReportFiles::CsvForm::Spreadsheet), u';');
    EXPECT_TRUE(russian.contains(QStringList{"Размах", "40", "95,5"}));

    const ReportTable none = statsReport(LessonStats(), {});
    EXPECT_EQ(none.above[lineOf(none)], (QVariantList{"Размах", QVariant()}));
    EXPECT_TRUE(none.aboveTexts.isEmpty());
}
