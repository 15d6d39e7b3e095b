/*
 * Checks the class file format byte by byte, and the student table in memory. The fixture tests
 * write lines into a temporary folder and load them, or save a table and compare the bytes or a
 * second load. Most of them start from one valid twelve-line file and change a line or two, so
 * that a difference in the outcome comes from that change. The last tests need no file: they cover
 * the grid, the name lists and how the table treats indexes out of range.
 */
#include "common/IoError.h"
#include "formats/TMyClassTableKind.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

AnsiString a(QStringView text) { return wideToAnsi(text); }

// GoogleTest makes a new fixture for each test, so each has a folder of its own and no file is
// left over from another.
class ClassFile : public ::testing::Test {
protected:
    QString path(const char* name = "9a.cls") const {
        return dir.filePath(QString::fromLatin1(name));
    }

    // Goes through a real file, replacing whatever the test had at the default path.
    TMyClassTableKind load(const QStringList& lines) {
        writeBytes(path(), ansiLines(lines));
        TMyClassTableKind table;
        // A record put in beforehand shows that loading clears the table: without it, a count of 0
        // after a refused file would prove nothing.
        table.AddTMyStudentRecFields("stale", {}, {}, {}, {}, {}, 0);
        table.LoadFromFile(path());
        return table;
    }

    QTemporaryDir dir;
};

// Four header lines (id, class, letter, number of students), seven lines for the student, from the
// name to a number, and last the count of the lines before it: 4 + 7 = 11. Tests change lines by
// index, such as 3 for the number of students and 10 for the student's number.
const QStringList kTwelveLines = {"cls", "7", "Б", "1", "Иванов Иван", "", "D:\\Ученики\\Иванов",
                                  "",    "",  "",  "0", "11"};

} // namespace

TEST_F(ClassFile, OneStudentIsTwelveLinesInWindows1251) {
    TMyClassTableKind table;
    table.MyClass = "7";
    table.MyClassLitera = a(u"Б");
    table.AddTMyStudentRecFields(a(u"Иванов Иван"), {}, QStringLiteral("D:\\Ученики\\Иванов"), {},
                                 {}, {}, 0);
    table.SaveToFile(path());
    // Comparing bytes fixes the encoding and the line ends as well as the order of the fields.
    EXPECT_EQ(readBytes(path()), ansiLines(kTwelveLines));

    // Loads from the lines written by hand, not from the saved file, so that a mistake shared by
    // saving and loading cannot hide.
    const TMyClassTableKind loaded = load(kTwelveLines);
    EXPECT_EQ(loaded.MyClass, AnsiString("7"));
    EXPECT_EQ(loaded.MyClassLitera, a(u"Б"));
    ASSERT_EQ(loaded.Count(), 1);
    EXPECT_EQ(TMyStudentRec::dataFields(loaded.aTMyStudentRec()[0]),
              TMyStudentRec::dataFields(table.aTMyStudentRec()[0]));
    // These two are not among the fields passed when a student is added; after a load they have
    // these starting values.
    EXPECT_EQ(loaded.Getiidw1(0), -1);
    EXPECT_EQ(loaded.Getiidw2(0), 0);
}

TEST_F(ClassFile, EveryFieldTravelsFromFileToFile) {
    TMyClassTableKind table;
    table.MyClass = "11";
    table.MyClassLitera = a(u"Ё");
    // The filled fields all differ, so two that changed places would show. The number is negative
    // to check that its sign survives.
    table.AddTMyStudentRecFields(a(u"Петрова Мария"), "qwerty", QStringLiteral("/дом/мария"),
                                 QStringLiteral("фото.jpg"), "r1", "r2", -7);
    // A student with blank fields must still take up seven lines, or the records and the closing
    // count would shift.
    table.AddTMyStudentRecFields({}, {}, {}, {}, {}, {}, 0);
    table.SaveToFile(path());
    TMyClassTableKind loaded;
    loaded.LoadFromFile(path());
    ASSERT_EQ(loaded.Count(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(TMyStudentRec::dataFields(loaded.aTMyStudentRec()[size_t(i)]),
                  TMyStudentRec::dataFields(table.aTMyStudentRec()[size_t(i)]));
    // With two students the file closes with 4 + 2 * 7 = 18, which this check compares with the
    // lines it finds.
    EXPECT_EQ(TMyClassTable::MonitFile(path(), u"cls"), TMyClassTable::kWholeFile);
}

// Without students the four header lines remain, followed by their count, 4.
TEST_F(ClassFile, EmptyTableIsFiveLines) {
    TMyClassTableKind table;
    table.MyClass = "1";
    table.MyClassLitera = a(u"А");
    table.SaveToFile(path());
    EXPECT_EQ(readBytes(path()), ansiLines({"cls", "1", "А", "0", "4"}));
    const TMyClassTableKind loaded = load({"cls", "1", "А", "0", "4"});
    EXPECT_EQ(loaded.Count(), 0);
    EXPECT_EQ(loaded.MyClassLitera, a(u"А"));
}

// The id must match exactly, or the code is -20; another case or a trailing blank is enough. A
// file that ends after the id passes. Otherwise the last line must count those before it: twelve
// lines ending in 11 give 0, while ending in 12, or in an extra empty line, gives -10.
TEST_F(ClassFile, MonitFileCodes) {
    const struct {
        const char* name;
        QByteArray bytes;
        qint32 expected;
    } cases[] = {
        {"whole", ansiLines(kTwelveLines), 0},
        {"id line alone", "cls\r\n", 0},
        {"id without line end", "cls", 0},
        {"wrong line count", ansiLines(kTwelveLines.mid(0, 11) + QStringList{"12"}), -10},
        {"no line count", ansiLines(kTwelveLines.mid(0, 11)), -10},
        {"extra empty line", ansiLines(kTwelveLines + QStringList{""}), -10},
        {"empty file", "", -20},
        {"capital id", "CLS\r\n7\r\n1\r\n", -20},
        {"id and a blank", "cls \r\n7\r\n1\r\n", -20},
        {"result file", "ft_rezlst\r\n", -20},
    };
    for (const auto& c : cases) {
        // Names the case in a failure message, as all of them share the same check.
        SCOPED_TRACE(c.name);
        writeBytes(path(), c.bytes);
        EXPECT_EQ(TMyClassTable::MonitFile(path(), u"cls"), c.expected);
    }
    // A missing file and a folder in place of a file give the same code, apart from those for bad
    // content.
    EXPECT_EQ(TMyClassTable::MonitFile(path("missing.cls"), u"cls"), -100);
    EXPECT_EQ(TMyClassTable::MonitFile(dir.path(), u"cls"), -100);
}

TEST_F(ClassFile, WrongIdOrMissingFileLeavesTheTableEmpty) {
    // The last literal is split because a hex escape takes in all the hex digits after it: the "c"
    // of "cls" would become part of the \xBF.
    for (const char* id : {"CLS", "cls ", "",
                           "\xEF\xBB\xBF"
                           "cls"}) {
        QStringList lines = kTwelveLines;
        lines[0] = QString::fromLatin1(id);
        const TMyClassTableKind table = load(lines);
        EXPECT_EQ(table.Count(), 0) << id;
        EXPECT_TRUE(table.MyClass.isEmpty());
    }
    // Starts from a filled table: a missing file raises no error but still clears the students and
    // the header.
    TMyClassTableKind table = load(kTwelveLines);
    table.LoadFromFile(path("missing.cls"));
    EXPECT_EQ(table.Count(), 0);
    EXPECT_TRUE(table.MyClassLitera.isEmpty());
    // A file that cannot be read throws, unlike one that is missing.
    EXPECT_THROW(table.LoadFromFile(QString::fromLatin1(kUnreadableFile)), IoError);
}

TEST_F(ClassFile, CountsThatDoNotFit) {
    QStringList larger = kTwelveLines;
    // Three students are announced and one is there. The second record starts at the closing line,
    // so "11" becomes its name and the fields past the end stay empty or 0. Nothing is left for a
    // third, which is not added.
    larger[3] = QStringLiteral("3");
    TMyClassTableKind table = load(larger);
    ASSERT_EQ(table.Count(), 2);
    EXPECT_EQ(table.GetMyName(1), AnsiString("11")); // the line count, read as a name
    EXPECT_TRUE(table.GetMyPassword(1).isEmpty());
    EXPECT_EQ(table.GetReserv3(1), 0);

    // The opposite case: one student is announced and two follow, so reading stops after the
    // first, although the closing 18 is right.
    QStringList twoStudents = {"cls", "7", "Б", "1", "A", "", "", "",  "",  "",
                               "0",   "B", "",  "",  "",  "", "", "0", "18"};
    table = load(twoStudents);
    ASSERT_EQ(table.Count(), 1);
    EXPECT_EQ(table.GetMyName(0), AnsiString("A"));

    // A count that is negative or no number means no students, but the class and letter read
    // before it are kept.
    for (const char* count : {"-2", "много", ""}) {
        QStringList lines = kTwelveLines;
        lines[3] = QString::fromUtf8(count);
        table = load(lines);
        EXPECT_EQ(table.Count(), 0) << count;
        EXPECT_EQ(table.MyClass, AnsiString("7"));
        EXPECT_EQ(table.MyClassLitera, a(u"Б"));
    }

    // A number followed by other text reads as 0, not as the 1 it begins with.
    QStringList badReserve = kTwelveLines;
    badReserve[10] = QStringLiteral("1x");
    EXPECT_EQ(load(badReserve).GetReserv3(0), 0);
}

TEST_F(ClassFile, FolderOutsideTheCodePageComesBackWithQuestionMarks) {
    TMyClassTableKind table;
    table.AddTMyStudentRecFields("A", {}, QStringLiteral("/home/✓/日本"), {}, {}, {}, 0);
    table.SaveToFile(path());
    TMyClassTableKind loaded;
    loaded.LoadFromFile(path());
    EXPECT_EQ(loaded.GetStudentDir(0), QStringLiteral("/home/?/??"));
}

// Reads the class and letter without the student that the file holds, and drops the one already in
// the table. A missing file empties the header too.
TEST_F(ClassFile, HeaderOnlyRead) {
    writeBytes(path(), ansiLines(kTwelveLines));
    TMyClassTableKind table;
    table.AddTMyStudentRecFields("x", {}, {}, {}, {}, {}, 0);
    table.LoadCFFromFile(path());
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(table.MyClassLitera, a(u"Б"));
    table.LoadCFFromFile(path("missing.cls"));
    EXPECT_TRUE(table.MyClass.isEmpty());
}

TEST_F(ClassFile, FailedSaveLeavesTheEarlierFileWhole) {
    writeBytes(path(), ansiLines(kTwelveLines));
    TMyClassTableKind big;
    // 300 names of 33 characters make over 9900 bytes, far beyond the limit of 1024, so the save
    // must fail part of the way through.
    for (int i = 0; i < 300; ++i)
        big.AddTMyStudentRecFields("a student with a long enough name", "p", {}, {}, {}, {}, i);
    {
        // The block ends the life of the limit before the file is read back and compared.
        FileSizeLimit limit(1024);
        EXPECT_THROW(big.SaveToFile(path()), IoError);
    }
    EXPECT_EQ(readBytes(path()), ansiLines(kTwelveLines));
}

// Row 0 holds the headers and student i is in row i + 1, so one student makes two rows. Column 0
// is the running number; the photo and the reserve fields have no column.
TEST(TMyClassTable, GridShowsNamePasswordAndFolder) {
    TMyClassTable table;
    table.AddTMyStudentRecFields(a(u"Ёлкина Анна"), "123", QStringLiteral("/дом/анна"),
                                 QStringLiteral("photo.jpg"), "r1", "r2", 5);
    StringGrid sg;
    table.ToSG(sg);
    EXPECT_EQ(sg.colCount(), 4);
    EXPECT_EQ(sg.rowCount(), 2);
    const QStringList headers = {"№", "Ф.И.О.", "Пароль", "Папка для личных файлов"};
    const QStringList row = {"1", "Ёлкина Анна", "123", "/дом/анна"};
    const int widths[] = {StringGrid::kDefaultColWidth, 300, 100, 300};
    for (int col = 0; col < 4; ++col) {
        EXPECT_EQ(sg.cell(col, 0), headers[col]);
        EXPECT_EQ(sg.cell(col, 1), row[col]);
        EXPECT_EQ(sg.colWidth(col), widths[col]);
    }

    // EditSG takes the column, then the row, and writes to the student one below the row number:
    // row 1 changes student 0.
    table.EditSG(1, 1, QStringLiteral("Ёлкина Анна Сергеевна"));
    table.EditSG(2, 1, QStringLiteral("пароль"));
    table.EditSG(3, 1, QStringLiteral("/новая"));
    // These four edits must change nothing: the number column, a column past the last, a row
    // without a student and the header row.
    table.EditSG(0, 1, QStringLiteral("9"));
    table.EditSG(4, 1, QStringLiteral("x"));
    table.EditSG(1, 2, QStringLiteral("nobody"));
    table.EditSG(1, 0, QStringLiteral("header"));
    EXPECT_EQ(table.GetMyName(0), a(u"Ёлкина Анна Сергеевна"));
    EXPECT_EQ(table.GetMyPassword(0), a(u"пароль"));
    EXPECT_EQ(table.GetStudentDir(0), QStringLiteral("/новая"));
    EXPECT_EQ(table.GetMyPhotoFN(0), QStringLiteral("photo.jpg"));
    EXPECT_EQ(table.Count(), 1);

    // An empty table hides the grid and cuts it to two rows but leaves its six columns alone.
    StringGrid wide(6, 6);
    TMyClassTable().ToSG(wide);
    EXPECT_FALSE(wide.isVisible());
    EXPECT_EQ(wide.rowCount(), 2);
    EXPECT_EQ(wide.colCount(), 6);
}

// The third name differs from the first in case alone, so four students give three entries and the
// earlier spelling stays. One list keeps the table's order. The other is sorted without regard to
// case: by character code the small "п" would come after "Я".
TEST(TMyClassTable, NameListsKeepTheFirstOfNamesThatDifferInCase) {
    TMyClassTable table;
    for (const char16_t* name : {u"петров Иван", u"Агеева Анна", u"Петров Иван", u"Яковлев Ян"})
        table.AddTMyStudentRecFields(a(name), {}, {}, {}, {}, {}, 0);
    ChoiceList lb;
    table.MyNameToLB(&lb);
    EXPECT_EQ(lb.items(), (QStringList{"петров Иван", "Агеева Анна", "Яковлев Ян"}));
    EXPECT_EQ(lb.selectedIndex(), 0);
    ChoiceList cb;
    table.MyNameToCB(&cb);
    EXPECT_EQ(cb.items(), (QStringList{"Агеева Анна", "петров Иван", "Яковлев Ян"}));
    EXPECT_TRUE(cb.isSorted());
    EXPECT_EQ(cb.selectedIndex(), 0);

    // A null list is reported as a message and the call returns; the recorder collects both texts.
    MessageRecorder messages;
    table.MyNameToLB(nullptr);
    table.MyNameToCB(nullptr);
    EXPECT_EQ(messages.shown, (QStringList{"Error: TMyClassTable.MyNameToLB(lb): lb=nil",
                                           "Error: TMyClassTable.MyNameToCB(cb): cb=nil"}));
    // The list still holds three names here, so this shows that an empty table clears it and its
    // selection.
    TMyClassTable().MyNameToLB(&lb);
    EXPECT_EQ(lb.count(), 0);
    EXPECT_EQ(lb.selectedIndex(), -1);
}

// An empty table takes a record at any index tried here: 4 puts it at 0. With two records, index
// 2, just past the end, adds nothing.
TEST(TMyClassTable, ContractRulesHoldForStudents) {
    TMyClassTable table;
    table.InsertTMyStudentRecFields(4, "first", {}, {}, {}, {}, {}, 0);
    table.InsertTMyStudentRecFields(0, "zero", {}, {}, {}, {}, {}, 0);
    table.InsertTMyStudentRecFields(2, "never", {}, {}, {}, {}, {}, 0);
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(table.GetMyName(0), AnsiString("zero"));
    // Reading past the end gives a default, an empty text, 0 or -1, instead of failing.
    EXPECT_TRUE(table.GetMyName(5).isEmpty());
    EXPECT_EQ(table.GetReserv3(5), 0);
    EXPECT_EQ(table.Getiidw1(5), -1);
    // The search finds "first" at 1, as the later insert at 0 moved it up.
    TMyStudentRec probe;
    probe.MyName = "first";
    EXPECT_EQ(table.GetNumByTMyStudentRec(0, probe), 1);
    table.MyClass = "5";
    // Clearing drops the class as well as the students.
    table.Clear();
    EXPECT_EQ(table.Count(), 0);
    EXPECT_TRUE(table.MyClass.isEmpty());
}
