/*
 * Takes one pupil's results from a directory to a finished workbook and reads the workbook back,
 * then checks separately how a trend is worded. The catalogue is filled by searching the fixture's
 * directory, PupilCard narrows it to the pupil and works out the figures, and pupilReports turns
 * the card and its scope into two sheets. Cells read back are pairs of a value and its Python type
 * name, which is how the test tells a number from text that looks like one.
 */
#include "reports/PupilReport.h"
#include "catalogue/TWorkFilesListKind.h"
#include "reports/ReportFiles.h"
#include "tests/support/PupilFixture.h"
#include "tests/support/Workbooks.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numeric>

namespace {

// The row whose first cell is text, from the top; -1 when none.
int rowStarting(const QJsonObject& sheet, const QString& text) {
    // A cell that isn't a string gives an empty string from toString(), so numbers and empty cells
    // can't match a label.
    const QJsonArray rows = sheet["rows"].toArray();
    for (int row = 0; row < rows.size(); ++row)
        if (workbookCell(sheet, row, 0)[0].toString() == text)
            return row;
    return -1;
}

} // namespace

// The card of the fixture's pupil (figures worked out in PupilCardTest.cpp)
// as a workbook: whose it is above, every figure a number, a result without
// points an empty cell.
TEST(PupilReport, WorkbookSaysWhoseCardItIsAndHoldsFiguresAsNumbers) {
    // The directory is declared first and so destroyed last, after the fixture and catalogue that
    // use its path. The fixture has to exist before the search of that directory, and the workbook
    // is written there only afterwards.
    QTemporaryDir dir;
    const PupilFixture fixture(dir.path());
    TWorkFilesListKind catalogue;
    ASSERT_TRUE(catalogue.SearchRSLByPath(dir.path()));
    // Lists every record of the catalogue, 0 to Count() - 1; pupilFiles then picks the pupil's own
    // by class, letter and name.
    std::vector<int> all(size_t(catalogue.Count()));
    std::iota(all.begin(), all.end(), 0);
    const PupilCard::Pupil pupil{"7", wideToAnsi(PupilFixture::kLetter),
                                 wideToAnsi(PupilFixture::kName)};
    const PupilCard card = PupilCard::of(PupilCard::pupilFiles(catalogue, all, pupil));
    // Only a start date is set, so the title ends in "с 01.10.2026" with no end date; pupilScope
    // puts the class and name before it.
    ReportScope within;
    within.from = QDate(2026, 10, 1);
    within.made = QDate(2026, 12, 16);
    const QString book = dir.filePath(QStringLiteral("карточка.xlsx"));
    ReportFiles::write(pupilReports(card, pupilScope(pupil, within)), book);

    const QJsonArray sheets = workbookSheets(book);
    ASSERT_EQ(sheets.size(), 2);
    const QJsonObject sheet = sheets[0].toObject();
    EXPECT_EQ(sheet["name"].toString(), QStringLiteral("Ученик"));
    EXPECT_EQ(workbookCell(sheet, 0, 0)[0].toString(),
              QStringLiteral("Карточка ученика — 7Б — Котов Илья — с 01.10.2026"));
    const struct {
        const char* label;
        QJsonArray value;
    } lines[] = {
        {"Класс", {"7Б", "str"}},
        {"Предмет", {"все предметы", "str"}},
        {"Ученик", {"Котов Илья", "str"}},
        {"Даты", {"с 01.10.2026", "str"}},
        {"Средний балл", {4.2, "float"}},
        {"Средний процент баллов", {72.1, "float"}},
        {"Тренд процента, п. за тест", {20.5, "float"}},
    };
    for (const auto& line : lines) {
        const int row = rowStarting(sheet, QString::fromUtf8(line.label));
        // Row 0 is the title and -1 means not found, so a label must lie below 0 before its row is
        // used.
        ASSERT_GT(row, 0) << line.label;
        EXPECT_EQ(workbookCell(sheet, row, 1), line.value) << line.label;
    }
    EXPECT_EQ(rowStarting(sheet, QStringLiteral("Не прочитаны")), -1);

    const int header = rowStarting(sheet, QStringLiteral("Дата"));
    ASSERT_GT(header, 0);
    // Five results follow the header: with the header at row 10 they fill rows 11 to 15, making 16
    // rows in all.
    EXPECT_EQ(sheet["rows"].toArray().size(), header + 6);
    const QJsonArray first = sheet["rows"].toArray()[header + 1].toArray();
    EXPECT_EQ(
        first,
        (QJsonArray{QJsonArray{"05.10.2026 09:00", "str"}, QJsonArray{"Алгебра", "str"},
                    QJsonArray{"Уравнения", "str"}, QJsonArray{"Линейные уравнения", "str"},
                    QJsonArray{QJsonValue::Null, "NoneType"}, QJsonArray{3, "int"},
                    QJsonArray{33.3, "float"}, QJsonArray{fixture.algebra + "/k1.rsl", "str"}}));
    EXPECT_EQ(workbookCell(sheet, header + 3, 6)[1].toString(), QStringLiteral("NoneType"))
        << "no points, no percent";
    // Column 4 is the remark, empty for the first result and "пересдача" for the fifth.
    EXPECT_EQ(workbookCell(sheet, header + 5, 4), (QJsonArray{"пересдача", "str"}));
    EXPECT_EQ(workbookCell(sheet, header + 5, 6), (QJsonArray{100, "int"}));

    // A row a subject, in the order of their names; no trend over two lessons.
    const QJsonObject bySubject = sheets[1].toObject();
    EXPECT_EQ(bySubject["name"].toString(), QStringLiteral("По предметам"));
    const QJsonArray rows = bySubject["rows"].toArray();
    // Counted from the bottom, so the number of lines above the table doesn't matter: of 12 rows,
    // the header is row 9 and the subjects rows 10 and 11.
    const int subjects = int(rows.size()) - 3; // the header, then his two subjects
    ASSERT_GT(subjects, 0);
    EXPECT_EQ(workbookCell(bySubject, subjects, 1), (QJsonArray{"Результатов", "str"}));
    const QJsonValue none = QJsonArray{QJsonValue::Null, "NoneType"};
    EXPECT_EQ(rows[subjects + 1],
              (QJsonArray{QJsonArray{"Алгебра", "str"}, QJsonArray{2, "int"}, QJsonArray{4, "int"},
                          QJsonArray{33.3, "float"}, none}));
    // The means agree with the card's 4.2: two results averaging 4 and three averaging 4.33 sum to
    // 8 + 13 = 21, and 21/5 = 4.2.
    EXPECT_EQ(rows[subjects + 2],
              (QJsonArray{QJsonArray{"Физика", "str"}, QJsonArray{3, "int"},
                          QJsonArray{4.33, "float"}, QJsonArray{85, "int"}, none}));
}

// A rise gets a plus and a fall the true minus sign (U+2212), not a hyphen; zero has no sign.
// Trailing zeros are dropped, so 12.0 reads "+12", while 0.01 keeps both decimals and isn't taken
// for zero. No trend at all is a dash, distinct from a trend of 0.
TEST(PupilReport, TrendTextShowsTheSignAndTheDecimalsItHas) {
    const struct {
        std::optional<double> trend;
        const char16_t* text;
    } cases[] = {
        {3.2, u"+3.2 п. за тест"}, {20.5, u"+20.5 п. за тест"}, {-0.75, u"−0.75 п. за тест"},
        {12.0, u"+12 п. за тест"}, {0.0, u"0 п. за тест"},      {0.01, u"+0.01 п. за тест"},
        {std::nullopt, u"—"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(trendText(c.trend), QString::fromUtf16(c.text));
}
