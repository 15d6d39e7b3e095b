#include "reports/ReportFiles.h"
#include "catalogue/Journal.h"
#include "catalogue/LessonStats.h"
#include "catalogue/TWorkFilesListKind.h"
#include "common/CsvText.h"
#include "common/IoError.h"
#include "reports/JournalReport.h"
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

    QTemporaryDir dir;
    LessonFixture lesson{dir.path() + QStringLiteral("/results")};
    TWorkFilesListKind catalogue;
};

} // namespace

TEST_F(Reports, JournalWorkbookHoldsMarksAsNumbersAndSeveralAsText) {
    // A second attempt of Иванов Пётр's first lesson, on another day.
    TWorkFilesRec again =
        catalogue.aTWorkFilesRec()[size_t(catalogue.GetNumByFN(lesson.firstResult))];
    again.ResScore = 5;
    again.MyDateTime += 1;
    again.FN += QStringLiteral(".again");
    catalogue.AddTWorkFilesRec(again);
    const Journal journal = Journal::of(catalogue, all(catalogue));
    ReportFiles::write(journalReport(journal), path("journal.xlsx"));

    const QJsonArray sheets = workbookSheets(path("journal.xlsx"));
    ASSERT_EQ(sheets.size(), 1);
    const QJsonObject sheet = sheets[0].toObject();
    EXPECT_EQ(sheet["name"].toString(), QStringLiteral("Журнал"));
    EXPECT_EQ(sheet["freeze"].toString(), QStringLiteral("B2")); // the names stay in view
    EXPECT_TRUE(sheet["bold"].toArray().contains(QStringLiteral("B1")));
    EXPECT_EQ(workbookCell(sheet, 0, 1)[0].toString(), QStringLiteral("Законы Ньютона 10.12"));
    // Students in alphabetical order, Ё with Е: Белова, Егоров, Ёлкина, Зайцев, Иванов.
    EXPECT_EQ(workbookCell(sheet, 1, 0)[0].toString(), QStringLiteral("Белова Дарья"));
    EXPECT_EQ(workbookCell(sheet, 1, 1), (QJsonArray{2, QStringLiteral("int")}));
    EXPECT_EQ(workbookCell(sheet, 5, 0)[0].toString(), QStringLiteral("Иванов Пётр"));
    EXPECT_EQ(workbookCell(sheet, 5, 1),
              (QJsonArray{QStringLiteral("3 5"), QStringLiteral("str")}));
    const QJsonArray mean = workbookCell(sheet, 5, 3); // 3, 5 and 5 of the other lesson
    EXPECT_EQ(mean[1].toString(), QStringLiteral("float"));
    EXPECT_EQ(mean[0].toDouble(), 4.33); // to the hundredth, as shown
    EXPECT_EQ(workbookCell(sheet, 5, 4), (QJsonArray{3, QStringLiteral("int")}));
    EXPECT_EQ(workbookCell(sheet, 6, 0)[0].toString(), QStringLiteral("Средний балл"));
    EXPECT_GT(sheet["widths"].toObject()["A"].toDouble(), QStringLiteral("Средний балл").size());
}

TEST_F(Reports, StatisticsWorkbookAndCsvHoldTheSummaryAndTheQuestionsHardestFirst) {
    const int first = catalogue.GetNumByFN(lesson.firstResult);
    const LessonStats stats =
        LessonStats::of(LessonStats::lessonFiles(catalogue, all(catalogue), first));
    const ReportTable table = statsReport(
        stats, {LessonFixture::kSubject, LessonFixture::kTheme, LessonFixture::kLesson});
    ReportFiles::write(table, path("stats.xlsx"));
    ReportFiles::write(table, path("stats.csv"));

    const QJsonObject sheet = workbookSheets(path("stats.xlsx"))[0].toObject();
    EXPECT_EQ(sheet["name"].toString(), QStringLiteral("Статистика"));
    const QJsonArray rows = sheet["rows"].toArray();
    int header = 0;
    while (header < rows.size() &&
           workbookCell(sheet, header, 0)[0].toString() != QStringLiteral("№"))
        ++header;
    ASSERT_LT(header, rows.size());
    EXPECT_EQ(sheet["freeze"].toString(), QStringLiteral("A%1").arg(header + 2));
    EXPECT_EQ(workbookCell(sheet, 4, 1), (QJsonArray{3.25, QStringLiteral("float")})); // mean mark
    // Q9 (none right) first; its discrimination is none: an empty cell.
    EXPECT_EQ(workbookCell(sheet, header + 1, 0), (QJsonArray{9, QStringLiteral("int")}));
    EXPECT_EQ(workbookCell(sheet, header + 1, 4)[1].toString(), QStringLiteral("NoneType"));
    EXPECT_EQ(workbookCell(sheet, header + 3, 3), (QJsonArray{33.3, QStringLiteral("float")}));
    EXPECT_EQ(workbookCell(sheet, header + 2, 5)[0].toString(), QStringLiteral("y (2)"));

    const QByteArray csv = readBytes(path("stats.csv"));
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    const QList<QStringList> records = CsvText::parse(QString::fromUtf8(csv));
    const auto questions = std::find(records.begin(), records.end(), statsQuestionHeaders());
    ASSERT_NE(questions, records.end());
    EXPECT_EQ(*(questions + 2), (QStringList{"2", "Вопрос 2", "4", "25.0", "-52.2", "y (2)"}));
    EXPECT_EQ(records.last(),
              (QStringList{"1", "Первый закон Ньютона?", "4", "100.0", "52.2", ""}));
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
}
