/*
 * Checks the question rows and the header of a result: clearing, selecting by verdict, filling a
 * grid and reading the header alone from a file. Targets are often filled with the sample result
 * first, so data that a call should have replaced would be seen. Headers are compared as the tuple
 * from headerFields, which covers whichever fields that tuple lists in one step.
 */
#include "common/IoError.h"
#include "formats/TResultTableKind.h"
#include "tests/formats/SampleResult.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TResultRec row(qint32 testId, bool veryty) {
    TResultRec r;
    r.TestID = testId;
    r.MyTestText = "q";
    r.WeightTest = 2;
    r.Veryty = veryty;
    return r;
}

template <class T> void expectDefault(const T& value) { EXPECT_EQ(value, T{}); }

// Unpacks the tuple and compares each field with a value-initialized one of its own type, such as
// 0 for a number. A field added to headerFields is covered without a change here.
void expectEmptyHeader(const TResultTable& t) {
    std::apply([](const auto&... field) { (expectDefault(field), ...); },
               TResultTable::headerFields(t));
}

} // namespace

TEST(TResultTable, ClearEmptiesHeaderAndRows) {
    TRezultLists result;
    fillSampleResult(result);
    result.ResultTable.Clear();
    expectEmptyHeader(result.ResultTable);
    EXPECT_EQ(result.ResultTable.Count(), 0);
}

TEST(TResultTable, SelectByVerytyCarriesNoHeader) {
    TResultTable table;
    // Count() is read before the row is added, so the ids become 1, 2, 3 with the verdicts true,
    // false, true.
    for (bool v : {true, false, true})
        table.AddTResultRec(row(int(table.Count()) + 1, v));

    TRezultLists withHeader;
    fillSampleResult(withHeader);
    TResultTable& dest = withHeader.ResultTable;
    // dest arrives with the sample's header and row, and both have to go. iidw1 then holds the
    // source index, so the second hit, TestID 3, carries 2.
    table.SelectByVeryty(true, &dest);
    expectEmptyHeader(dest);
    ASSERT_EQ(dest.Count(), 2);
    EXPECT_EQ(dest.Getiidw1(0), 0);
    EXPECT_EQ(dest.Getiidw1(1), 2);
    EXPECT_EQ(dest.aTResultRec()[1].TestID, 3);

    TResultTable allRight;
    allRight.AddTResultRec(row(1, true));
    allRight.SelectByVeryty(false, &dest);
    EXPECT_EQ(dest.Count(), 0);

    MessageRecorder messages;
    table.SelectByVeryty(true, nullptr);
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral(
                                  "Error: TResultTable.SelectByVeryty(val,dest): dest=nil")});
}

TEST(TResultTable, GridHasSevenColumnsWithTheVerdictAsTrueOrFalse) {
    TResultTable table;
    table.AddTResultRec(row(1, true));
    table.AddTResultRec(row(2, false));
    StringGrid sg;
    table.ToSG(sg);
    EXPECT_EQ(sg.colCount(), 7);
    EXPECT_EQ(sg.rowCount(), 3);
    EXPECT_EQ(sg.cell(6, 0), QStringLiteral("Правильность ответа"));
    EXPECT_EQ(sg.colWidth(6), 60);
    EXPECT_EQ(sg.cell(6, 1), QStringLiteral("true"));
    EXPECT_EQ(sg.cell(6, 2), QStringLiteral("false"));
    EXPECT_EQ(sg.cell(2, 2), QStringLiteral("2"));

    // Without rows the grid is hidden and shrinks from three rows to two, not to one.
    TResultTable().ToSG(sg);
    EXPECT_FALSE(sg.isVisible());
    EXPECT_EQ(sg.rowCount(), 2);
}

TEST(TResultTableKind, GetTResultRecCopiesAValidRowOnly) {
    TResultTableKind table;
    table.AddTResultRec(row(1, true));
    table.Setiidw2(0, 6);
    TResultRec d = row(42, false);
    // Count() is one past the last index, so d has to keep its own TestID 42. A valid index
    // overwrites iidw1 and iidw2 along with the data.
    table.GetTResultRec(table.Count(), d);
    EXPECT_EQ(d.TestID, 42);
    table.GetTResultRec(0, d);
    EXPECT_EQ(d.TestID, 1);
    EXPECT_EQ(d.iidw1, -1);
    EXPECT_EQ(d.iidw2, 6);
}

TEST(TResultTableKind, HeaderOnlyReadLeavesNoRowsAndNothingOfTheFileBefore) {
    QTemporaryDir dir;
    TRezultListsKind full;
    fillSampleResult(full);
    // The sample brings one row, so ids 2 and 3 make three rows for the header-only read to leave
    // out.
    for (int i = 0; i < 2; ++i)
        full.ResultTable.AddTResultRecFields(i + 2, 0, "q", {}, {}, {}, 0, 1, 1, {}, {}, {}, 0,
                                             false);
    const QString path = dir.filePath(QStringLiteral("three.rsl"));
    full.SaveToFile(path);

    TResultTableKind table;
    table.LoadCFFromFile(path);
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(TResultTable::headerFields(table), TResultTable::headerFields(full.ResultTable));

    // table still holds the header read above, so this shows that a missing file clears the
    // target.
    table.LoadCFFromFile(dir.filePath(QStringLiteral("missing.rsl")));
    expectEmptyHeader(table);

    writeBytes(path, ansiLines({QStringLiteral("cls"), QStringLiteral("7")}));
    table.LoadCFFromFile(path);
    expectEmptyHeader(table);

    EXPECT_THROW(table.LoadCFFromFile(QString::fromLatin1(kUnreadableFile)), IoError);
}

TEST(TResultTableKind, HeaderOnlyReadOfAHugeFileReadsItsHeadOnly) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.rsl"));
    TRezultListsKind result;
    fillSampleResult(result);
    result.SaveToFile(path);
    {
        // ReadWrite keeps the saved result at the start of the file, where WriteOnly alone would
        // truncate it. The inner block closes the file before the load is measured.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(200LL * 1024 * 1024)); // a sparse tail of 200 MiB
    }
    TResultTableKind table;
    // The counter covers the process and not one file, so the two readings enclose just the load.
    const qint64 before = bytesReadByThisProcess();
    table.LoadCFFromFile(path);
    const qint64 read = bytesReadByThisProcess() - before;
    EXPECT_EQ(table.FIO, result.FIO());
    EXPECT_EQ(table.qMaxBalls, result.qMaxBalls());
    EXPECT_LT(read, 64 * 1024);
}
