#include "common/IoError.h"
#include "tests/formats/SampleResult.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Lines = QList<QByteArray>;

// The sample file's 48 lines, without their CR LF.
Lines fixtureLines() {
    // Splitting at LF leaves an empty piece behind the last one, and a CR at the end of each line;
    // both are removed. The lines stay raw code-page bytes, so joined() restores the file exactly.
    Lines lines = readBytes(fixturePath(QStringLiteral("one_row_two_answers.rsl"))).split('\n');
    lines.removeLast(); // after the last LF
    for (QByteArray& line : lines)
        line.chop(1); // the CR
    return lines;
}

// Keeps the header, drops the rows and answers.
void keepHeaderOnly(TRezultLists& result) {
    // The copy has to be made before Clear(), which empties the header too. The assignment below
    // writes through the references that headerFields returns.
    const TResultTable header = result.ResultTable;
    result.Clear();
    TResultTable::headerFields(result.ResultTable) = TResultTable::headerFields(header);
}

QByteArray joined(const Lines& lines) {
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes.append(line).append("\r\n");
    return bytes;
}

class ResultFile : public ::testing::Test {
protected:
    QString path(const char* name = "r.rsl") const {
        return dir.filePath(QString::fromLatin1(name));
    }

    // Loads bytes as a result file into a result that held the sample before,
    // so whatever the load leaves of the sample shows.
    TRezultListsKind load(const QByteArray& bytes) {
        writeBytes(path(), bytes);
        TRezultListsKind result;
        fillSampleResult(result);
        result.LoadFromFile(path());
        return result;
    }

    static TRezultListsKind sample() {
        TRezultListsKind result;
        fillSampleResult(result);
        return result;
    }

    static void expectSameResult(const TRezultLists& actual, const TRezultLists& expected) {
        EXPECT_EQ(TResultTable::headerFields(actual.ResultTable),
                  TResultTable::headerFields(expected.ResultTable));
        // The counts are asserted before the loop because it indexes both tables by actual's
        // count. In a helper a failed ASSERT leaves just this function, and the calling test goes
        // on.
        ASSERT_EQ(actual.ResultTable.Count(), expected.ResultTable.Count());
        for (int i = 0; i < actual.ResultTable.Count(); ++i) {
            const TResultRec& a = actual.ResultTable.aTResultRec()[size_t(i)];
            EXPECT_EQ(TResultRec::dataFields(a),
                      TResultRec::dataFields(expected.ResultTable.aTResultRec()[size_t(i)]));
            // iidw1 and iidw2 are checked apart from dataFields: a loaded row has to show their
            // defaults, whatever expected holds.
            EXPECT_EQ(a.iidw1, -1);
            EXPECT_EQ(a.iidw2, 0);
        }
        ASSERT_EQ(actual.MyAnswerList.Count(), expected.MyAnswerList.Count());
        for (int i = 0; i < actual.MyAnswerList.Count(); ++i)
            EXPECT_EQ(TAnswerRec::dataFields(actual.MyAnswerList.aTAnswerRec()[size_t(i)]),
                      TAnswerRec::dataFields(expected.MyAnswerList.aTAnswerRec()[size_t(i)]));
    }

    static void expectEmpty(const TRezultLists& result) {
        expectSameResult(result, TRezultLists());
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(ResultFile, SavedSampleMatchesTheExpectedFileByteForByte) {
    sample().SaveToFile(path());
    const QByteArray bytes = readBytes(path());
    EXPECT_EQ(bytes, readBytes(fixturePath(QStringLiteral("one_row_two_answers.rsl"))));
    // The trailer gives the number of lines before it, so a file of 48 lines ends in 47.
    EXPECT_EQ(bytes.count("\r\n"), 48);
    EXPECT_TRUE(bytes.endsWith("\r\n47\r\n"));
}

TEST_F(ResultFile, SampleFileLoadsIntoTheSameValues) {
    TRezultListsKind result;
    result.LoadFromFile(fixturePath(QStringLiteral("one_row_two_answers.rsl")));
    expectSameResult(result, sample());
    EXPECT_EQ(ansiToWide(result.FIO()), QStringLiteral("Ёлкина Анна"));
    EXPECT_EQ(result.MyAnswerList.GetSoundFN(1), QStringLiteral("звуки\\ответ2.wav"));
}

TEST_F(ResultFile, EmptyResultHasSeventeenLinesBeforeItsTrailer) {
    TRezultListsKind().SaveToFile(path());
    const QByteArray bytes = readBytes(path());
    // The id, 14 header fields and two counts of 0 make seventeen lines; the trailer is the
    // eighteenth and says 17.
    EXPECT_EQ(bytes.count("\r\n"), 18);
    EXPECT_TRUE(bytes.startsWith("ft_rezlst\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n0\r\n0\r\n17\r\n"));
    expectEmpty(load(bytes));
}

TEST_F(ResultFile, GenericFormsWriteAndExpectTheGivenId) {
    TRezultLists result;
    fillSampleResult(result);
    result.SaveToFile(path(), u"my_id");
    EXPECT_TRUE(readBytes(path()).startsWith("my_id\r\n"));
    TRezultLists loaded;
    loaded.LoadFromFile(path(), u"my_id");
    expectSameResult(loaded, result);
    TRezultListsKind kind;
    // Without an id argument the load expects ft_rezlst, so a file marked my_id is refused. Naming
    // the id then fills the same object.
    kind.LoadFromFile(path());
    expectEmpty(kind);
    kind.LoadFromFile(path(), u"my_id");
    expectSameResult(kind, result);
}

TEST_F(ResultFile, LineEndsAndCtrlZ) {
    const Lines lines = fixtureLines();
    QByteArray lfOnly = joined(lines);
    lfOnly.replace("\r\n", "\n");
    Lines loneCr = lines;
    // A CR without an LF behind it is neither a line end nor kept as text: the name has to load as
    // if it were not there.
    loneCr[11].insert(6, '\r'); // inside the student's name
    Lines ctrlZ = lines;
    ctrlZ[11].append('\x1a');
    QByteArray afterTrailer = joined(lines) + "garbage\r\n12\r\n";

    expectSameResult(load(lfOnly), sample());
    expectSameResult(load(joined(loneCr)), sample());
    expectSameResult(load(afterTrailer), sample());

    const TRezultListsKind cut = load(joined(ctrlZ));
    EXPECT_EQ(cut.FIO(), sample().FIO());
    EXPECT_TRUE(cut.MyTestDateTime().isEmpty());
    EXPECT_EQ(cut.ResultTable.Count(), 0);
}

TEST_F(ResultFile, WrongOrMissingTrailerChangesNothing) {
    // A trailer that is too small, too large or absent makes no difference: it is written on
    // saving, but a load does not depend on it.
    for (const QByteArray& trailer : {QByteArray("0"), QByteArray("999"), QByteArray()}) {
        Lines lines = fixtureLines();
        lines.removeLast();
        if (!trailer.isEmpty())
            lines.append(trailer);
        SCOPED_TRACE(trailer.toStdString());
        expectSameResult(load(joined(lines)), sample());
    }
}

TEST_F(ResultFile, WrongIdLeavesTheResultEmpty) {
    const QByteArray rest = joined(fixtureLines().mid(1));
    // Just the first line varies and the rest stays valid, so an empty result is due to the id
    // alone. Unlike in a lesson file, a byte order mark is not skipped here. Its literal is split
    // from ft_rezlst because the f would otherwise count as a hex digit of \xBF.
    for (const QByteArray& id : {QByteArray("FT_REZLST"), QByteArray("ft_rezlst "),
                                 QByteArray("\xEF\xBB\xBF"
                                            "ft_rezlst"),
                                 QByteArray(" ft_rezlst"), QByteArray("cls"), QByteArray()}) {
        SCOPED_TRACE(id.toStdString());
        expectEmpty(load(id + "\r\n" + rest));
    }
    expectEmpty(load(QByteArray()));

    // A missing file empties a filled result just as a wrong id does, and raises no exception.
    TRezultListsKind result = sample();
    result.LoadFromFile(path("missing.rsl"));
    expectEmpty(result);
}

TEST_F(ResultFile, FileCutShortLoadsUpToTheCut) {
    const Lines lines = fixtureLines();
    const TRezultListsKind full = sample();
    const TResultRec& fullRow = full.ResultTable.aTResultRec()[0];

    // Each case keeps the first keptLines lines and changes the full sample into what should be
    // left of it. A record that was begun stays, with its unread fields at their defaults; a count
    // with no line after it adds no record.
    const struct {
        int keptLines;
        std::function<void(TRezultListsKind&)> expected;
    } cases[] = {
        {1, [](TRezultListsKind& r) { r.Clear(); }},
        {10,
         [](TRezultListsKind& r) {
             keepHeaderOnly(r);
             r.setResScore(0);
             r.setFIO({});
             r.setMyTestDateTime({});
             r.setMySubject({});
             r.setqMaxBalls(0);
         }},
        {16, [](TRezultListsKind& r) { keepHeaderOnly(r); }},
        {20,
         [&](TRezultListsKind& r) {
             keepHeaderOnly(r);
             TResultRec partial;
             partial.TestID = fullRow.TestID;
             partial.MyTestType = fullRow.MyTestType;
             partial.MyTestText = fullRow.MyTestText;
             partial.TestImageFN = fullRow.TestImageFN;
             r.ResultTable.AddTResultRec(partial);
         }},
        {31, [](TRezultListsKind& r) { r.MyAnswerList.Clear(); }},
        {35,
         [](TRezultListsKind& r) {
             r.MyAnswerList.Del(1);
             r.MyAnswerList.SetVerytyAnswer(0, false);
         }},
        {47, [](TRezultListsKind&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keptLines);
        TRezultListsKind expected = sample();
        c.expected(expected);
        expectSameResult(load(joined(lines.mid(0, c.keptLines))), expected);
    }
}

TEST_F(ResultFile, LargerRowCountReadsTheFollowingLinesAsRows) {
    Lines lines = fixtureLines();
    lines[15] = "3";
    const TRezultListsKind result = load(joined(lines.mid(0, 35)));
    ASSERT_EQ(result.ResultTable.Count(), 2);
    const TResultRec& second = result.ResultTable.aTResultRec()[1];
    EXPECT_EQ(second.TestID, 2);     // the answer count
    EXPECT_EQ(second.MyTestType, 1); // the first answer's TestID
    EXPECT_EQ(second.MyTestText, AnsiString("1"));
    EXPECT_TRUE(second.StudentAnsverText.isEmpty());
    EXPECT_FALSE(second.Veryty);
    EXPECT_EQ(result.MyAnswerList.Count(), 0);
}

TEST_F(ResultFile, CountsOfTwoBillionStopAtTheEndOfTheFile) {
    Lines lines = fixtureLines().mid(0, 30);
    // Two billion still fits in qint32, so it is the end of the input that stops the loop here and
    // not an overflow to a negative count.
    lines[15] = "2000000000";
    lines.append("2000000000"); // meant as the answer count, read as a second row
    const TRezultListsKind result = load(joined(lines));
    ASSERT_EQ(result.ResultTable.Count(), 2);
    EXPECT_EQ(result.ResultTable.aTResultRec()[1].TestID, 2000000000);
    EXPECT_EQ(result.MyAnswerList.Count(), 0);
    // Room is taken for what the file can hold, not for what it claims.
    EXPECT_LT(result.ResultTable.aTResultRec().capacity(), 16u);
}

TEST_F(ResultFile, RowCountOfZeroOrLessReadsNoRows) {
    for (const QByteArray& count : {QByteArray("0"), QByteArray("-5"), QByteArray("x")}) {
        SCOPED_TRACE(count.toStdString());
        Lines lines = fixtureLines();
        lines[15] = count;
        const TRezultListsKind result = load(joined(lines));
        EXPECT_EQ(result.ResultTable.Count(), 0);
        // The row's first line, TestID 1, is taken for the answer count, and
        // the row's next lines for that answer.
        ASSERT_EQ(result.MyAnswerList.Count(), 1);
        EXPECT_EQ(result.MyAnswerList.GetTestID(0), 0);
        EXPECT_EQ(result.MyAnswerList.GetMyAnswerType(0), 0);
        EXPECT_EQ(result.MyAnswerList.GetText(0), wideToAnsi(u"картинки\\сила.png"));
    }
}

TEST_F(ResultFile, IntegerAndBooleanLines) {
    // A blank before a number is accepted, one after it is not. Both "$" and "0x" mark
    // hexadecimal, so "$10" is 16 and "0x1A" is 26. A line that does not parse gives 0 without
    // stopping the load.
    const struct {
        const char* line;
        qint32 expected;
    } integers[] = {{"abc", 0}, {"", 0},     {"12 ", 0},  {" 12", 12},
                    {"-3", -3}, {"$10", 16}, {"0x1A", 26}};
    for (const auto& c : integers) {
        SCOPED_TRACE(c.line);
        Lines lines = fixtureLines();
        lines[7] = c.line; // qOks
        EXPECT_EQ(load(joined(lines)).qOks(), c.expected);
    }
    // Among these lines just the exact lower-case word counts as true; another case, a trailing
    // blank or "1" reads as false without an error.
    const struct {
        const char* line;
        bool expected;
    } booleans[] = {{"true", true}, {"True", false}, {"TRUE", false},
                    {"1", false},   {"", false},     {"true ", false}};
    for (const auto& c : booleans) {
        SCOPED_TRACE(c.line);
        Lines lines = fixtureLines();
        lines[29] = c.line; // the row's Veryty
        EXPECT_EQ(load(joined(lines)).ResultTable.aTResultRec()[0].Veryty, c.expected);
    }
}

TEST_F(ResultFile, HeaderOnlyRead) {
    TRezultListsKind result = sample();
    // result holds a row and two answers beforehand, and the header-only read has to drop them as
    // well as skip those in the file.
    result.LoadCFFromFile(fixturePath(QStringLiteral("one_row_two_answers.rsl")));
    TRezultListsKind expected = sample();
    keepHeaderOnly(expected);
    expectSameResult(result, expected);

    // The object still holds the header from the read above, so a refused id has to clear it.
    writeBytes(path(), "FT_REZLST\r\n7\r\n");
    result.LoadCFFromFile(path());
    expectEmpty(result);
}

TEST_F(ResultFile, LineBreaksInsideTextsAreWrittenAsBlanks) {
    TRezultListsKind result = sample();
    // CR and LF are replaced one for one, so the pair becomes two blanks. Written as they are,
    // they would add lines and push later fields out of place; the count of 48 and MySubject,
    // which comes after the name in the file, check for that.
    result.setFIO(wideToAnsi(u"Ёлкина\r\nАнна"));
    result.ResultTable.SetStudentAnsverText(0, "first\nsecond\rthird");
    result.SaveToFile(path());
    EXPECT_EQ(readBytes(path()).count("\r\n"), 48);

    TRezultListsKind loaded;
    loaded.LoadFromFile(path());
    EXPECT_EQ(loaded.FIO(), wideToAnsi(u"Ёлкина  Анна"));
    EXPECT_EQ(loaded.ResultTable.aTResultRec()[0].StudentAnsverText,
              AnsiString("first second third"));
    EXPECT_EQ(loaded.MySubject(), sample().MySubject());
    EXPECT_EQ(loaded.MyAnswerList.Count(), 2);
}

TEST_F(ResultFile, FileNameOutsideTheCodePageDoesNotSurvive) {
    TRezultListsKind result = sample();
    // The name is held as Unicode but written in the code page, where the check mark has no
    // counterpart. It turns into "?" and the save raises no error.
    result.MyAnswerList.SetImageFN(0, QStringLiteral("рис✓.png"));
    result.SaveToFile(path());
    TRezultListsKind loaded;
    loaded.LoadFromFile(path());
    EXPECT_EQ(loaded.MyAnswerList.GetImageFN(0), QStringLiteral("рис?.png"));
}

TEST_F(ResultFile, FailedSaveLeavesTheEarlierFileWhole) {
    TRezultListsKind big = sample();
    // The 200 texts of 25 bytes alone come to 5000 bytes, more than the limit of 4096 set below,
    // so this result cannot be written in full.
    for (int i = 0; i < 200; ++i)
        big.MyAnswerList.AddTAnswerRecFields(i, 0, "a long enough answer text", {}, {}, {}, false,
                                             {});
    const QString target = path("kept.rsl");
    sample().SaveToFile(target);
    const QByteArray earlier = readBytes(target);
    {
        // The inner block ends the limit before the file is read back. The old bytes must survive,
        // so a save must not truncate or overwrite its target until the new content is complete.
        FileSizeLimit limit(4096);
        EXPECT_THROW(big.SaveToFile(target), IoError);
    }
    EXPECT_EQ(readBytes(target), earlier);
}

TEST_F(ResultFile, FileThatCannotBeReadRaisesIoError) {
    TRezultListsKind result = sample();
    // The exception must not leave the old data behind: result is already empty when IoError
    // reaches the caller.
    EXPECT_THROW(result.LoadFromFile(QString::fromLatin1(kUnreadableFile)), IoError);
    expectEmpty(result);
}

TEST_F(ResultFile, SummaryGridShowsTheVerdictInWords) {
    TRezultListsKind result = sample();
    // A second row with a false verdict and a weight of 3 has to show 0 points in column 7, while
    // the sample's right answer of weight 2 shows 2.
    result.ResultTable.AddTResultRecFields(2, 0, "q2", {}, {}, {}, 0, 3, 30, {}, "x", "y", 0,
                                           false);
    StringGrid sg;
    result.ResultToSG(sg);
    EXPECT_TRUE(sg.isVisible());
    EXPECT_EQ(sg.colCount(), 8);
    EXPECT_EQ(sg.rowCount(), 3);

    const struct {
        int col;
        const char16_t* header;
        int width;
    } columns[] = {{1, u"Текст теста (вопроса)", 250},    {2, u"Баллов за правильный ответ", 30},
                   {3, u"Время на ответ в секундах", 30}, {4, u"Ответ ученика", 200},
                   {5, u"Правильный ответ", 200},         {6, u"Правильность", 60},
                   {7, u"Баллов получено", 160}};
    EXPECT_EQ(sg.cell(0, 0), QStringLiteral("№"));
    for (const auto& c : columns) {
        EXPECT_EQ(sg.cell(c.col, 0), QString::fromUtf16(c.header));
        EXPECT_EQ(sg.colWidth(c.col), c.width);
    }
    const QStringList right = {QStringLiteral("1"),
                               QStringLiteral("Чему равна сила?"),
                               QStringLiteral("2"),
                               QStringLiteral("60"),
                               QStringLiteral("Масса на ускорение"),
                               QStringLiteral("Масса на ускорение"),
                               QStringLiteral("Правильно"),
                               QStringLiteral("2")};
    const QStringList wrong = {QStringLiteral("2"),      QStringLiteral("q2"), QStringLiteral("3"),
                               QStringLiteral("30"),     QStringLiteral("x"),  QStringLiteral("y"),
                               QStringLiteral("Ошибка"), QStringLiteral("0")};
    for (int col = 0; col < 8; ++col) {
        EXPECT_EQ(sg.cell(col, 1), right[col]);
        EXPECT_EQ(sg.cell(col, 2), wrong[col]);
    }

    // Without rows the grid is hidden and cut to two rows but keeps its eight columns. Cells are
    // addressed by column and then row, so cell(1, 0) is a heading: even the headings from the
    // call before are gone.
    TRezultListsKind().ResultToSG(sg);
    EXPECT_FALSE(sg.isVisible());
    EXPECT_EQ(sg.rowCount(), 2);
    EXPECT_EQ(sg.colCount(), 8);
    EXPECT_TRUE(sg.cell(1, 0).isEmpty());
}

// A result being written holds every block only once its last answer line
// is ended; the trailer is not waited for. What is no result waits for
// nothing.
TEST(ResultBlocks, AResultHoldsEveryBlockOnlyOnceItsLastAnswerLineIsEnded) {
    const QByteArray whole = joined(fixtureLines()); // 1 row, 2 answers, trailer
    // Searching from the end finds the trailer even if the same bytes occur earlier. answersEnd
    // then still has the CR LF of the last answer line, which chopped(2) takes off in the third
    // case.
    const qsizetype trailer = whole.lastIndexOf("47\r\n");
    const QByteArray answersEnd = whole.left(trailer);
    const Lines lines = fixtureLines();
    // Two rows counted, one there, then the answers' count.
    const QByteArray countsTooHigh =
        joined(lines.first(15)) + "2\r\n" + joined(lines.mid(16, 14)) + "0\r\n";
    // The field whole is the value expected from HoldsEveryBlock. Counts of -3 and -1 mean no
    // records, so those seventeen lines are complete, while a Ctrl-Z hides the blocks behind it
    // and leaves the result short.
    const struct {
        const char* name;
        QByteArray bytes;
        bool whole;
    } cases[] = {
        {"the whole file", whole, true},
        {"without its trailer", answersEnd, true},
        {"the last answer line not ended", answersEnd.chopped(2), false},
        {"cut in a question block", joined(lines.first(21)), false},
        {"the header alone", joined(lines.first(15)), false},
        {"its id alone, not ended", "ft_rezlst", false},
        {"nothing yet", "", false},
        {"a count the rest does not fill", countsTooHigh, false},
        {"a Ctrl-Z before its end", whole.left(200) + '\x1a' + whole.mid(200), false},
        {"counts below zero", joined(lines.first(15)) + "-3\r\n-1\r\n", true},
        {"another id", "cls\r\n", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TRezultListsKind::HoldsEveryBlock(c.bytes), c.whole) << c.name;
}
