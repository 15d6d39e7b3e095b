/*
 * Checks how a list of answers is laid out in a StringGrid for each kind of question, and how it
 * is summed up, selected from and copied. Tests build a list with oneAnswer or answersOf, call a
 * method, and read back cells or fields. Grid row 0 holds the headers, so the answer at index i is
 * shown in row i + 1, and cell takes the column before the row. A MessageRecorder has to be alive
 * before a call whose message is to be caught.
 */
#include "formats/TMyAnswerListKind.h"
#include "formats/AnswerTextParts.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

namespace {

// Divides the left text from the right text in an answer of kind 6.
const QString kFormFeed(QChar(12));

TMyAnswerListKind oneAnswer(const QString& text, bool right = false) {
    TMyAnswerListKind list;
    list.AddTAnswerRecFields(1, 0, wideToAnsi(text), {}, {}, {}, right, {});
    return list;
}

// Each pair is a TestID and a text, stored in the order given. The answers start out as not right;
// tests mark the right ones afterwards by list index.
TMyAnswerListKind answersOf(std::initializer_list<std::pair<qint32, const char16_t*>> answers) {
    TMyAnswerListKind list;
    for (const auto& [testId, text] : answers)
        list.AddTAnswerRecFields(testId, 0, wideToAnsi(QStringView(text)), {}, {}, {}, false, {});
    return list;
}

} // namespace

// Kind 2 trims the text, shows its number, or 0 if there is none, and takes as unit what follows
// the first blank, so "7  м" keeps one blank before its unit. Kind 6 splits at the first form feed
// and leaves later ones in the right part; without a form feed both cells stay empty.
TEST(AnswerKinds, WorkedExamplesShowTheirCells) {
    // Kind 3 joins what stands before the comma with what stands between the comma and the first
    // blank. A fraction it cannot find becomes 0, so "3,14", which has no blank, gives 3,0;
    // without a comma the answer is 0,0. The unit is what follows the first blank even if that
    // comes before the comma: "1 2,5 м" gives 1 2,0 and 2,5 м.
    const struct {
        qint32 kind;
        QString text;
        QString answer;
        QString unit;
    } cases[] = {
        {3, QStringLiteral("12,5 см"), QStringLiteral("12,5"), QStringLiteral("см")},
        {3, QStringLiteral("12 см"), QStringLiteral("0,0"), QStringLiteral("см")},
        {3, QStringLiteral("3,14"), QStringLiteral("3,0"), QString()},
        {3, QStringLiteral(",5 м"), QStringLiteral(",5"), QStringLiteral("м")},
        {3, QStringLiteral("12, 5 м"), QStringLiteral("12,0"), QStringLiteral("5 м")},
        {3, QStringLiteral("1 2,5 м"), QStringLiteral("1 2,0"), QStringLiteral("2,5 м")},
        {3, QStringLiteral("12.5 см"), QStringLiteral("0,0"), QStringLiteral("см")},
        {3, QString(), QStringLiteral("0,0"), QString()},
        {2, QStringLiteral("42 шт"), QStringLiteral("42"), QStringLiteral("шт")},
        {2, QStringLiteral(" 7 "), QStringLiteral("7"), QString()},
        {2, QStringLiteral("много"), QStringLiteral("0"), QString()},
        {2, QStringLiteral("7  м"), QStringLiteral("7"), QStringLiteral(" м")},
        {2, QStringLiteral("\t-3 кг\t"), QStringLiteral("-3"), QStringLiteral("кг")},
        {2, QString(), QStringLiteral("0"), QString()},
        {6, QStringLiteral("Москва") + kFormFeed + QStringLiteral("Россия"),
         QStringLiteral("Москва"), QStringLiteral("Россия")},
        {6, QStringLiteral("Москва"), QString(), QString()},
        {6, QStringLiteral("a") + kFormFeed + QStringLiteral("b") + kFormFeed + QStringLiteral("c"),
         QStringLiteral("a"), QStringLiteral("b") + kFormFeed + QStringLiteral("c")},
        {6, kFormFeed + QStringLiteral("справа"), QString(), QStringLiteral("справа")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        StringGrid sg;
        oneAnswer(c.text).ToSGbyType(sg, c.kind);
        EXPECT_EQ(sg.cell(0, 1), QStringLiteral("1"));
        EXPECT_EQ(sg.cell(1, 1), c.answer);
        EXPECT_EQ(sg.cell(2, 1), c.unit);
    }
}

TEST(AnswerKinds, NumberPartFollowsTheIntegerRules) {
    // A leading $ means hexadecimal: 16 + 15 = 31. 2147483648 is one more than a signed 32-bit
    // integer holds and gives 0 instead of wrapping round.
    EXPECT_EQ(GetNumberFromTextInt(QStringLiteral("$1F шт")), 31);
    EXPECT_EQ(GetNumberFromTextInt(QStringLiteral("2147483648 шт")), 0);
    EXPECT_EQ(GetNumberFromTextInt(QStringLiteral("4,2 м")), 0);
}

TEST(AnswerKinds, PresentationHeadersAndWidths) {
    // Kinds 4, 5 and -1 get the same look as kind 0. A null header2 marks a layout that has no
    // column 2 to check.
    const struct {
        qint32 kind;
        int colCount;
        int fixedCols;
        const char16_t* header1;
        int width1;
        const char16_t* header2;
        int width2;
    } cases[] = {
        {0, 2, 1, u"Текст ответа", 200, nullptr, 0},
        {1, 3, 2, u"V", 20, u"Текст ответа", 500},
        {2, 3, 1, u"Ответ", 150, u"Ед.изм.", 150},
        {3, 3, 1, u"Ответ", 150, u"Ед.изм.", 150},
        {6, 3, 1, u"Текст слева", 150, u"Текст справа", 150},
        {4, 2, 1, u"Текст ответа", 200, nullptr, 0},
        {5, 2, 1, u"Текст ответа", 200, nullptr, 0},
        {-1, 2, 1, u"Текст ответа", 200, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The grid starts with other sizes than expected, which shows that ToSGbyType sets them
        // itself. Two answers and the header make three rows.
        StringGrid sg(7, 7);
        sg.setFixedCols(3);
        answersOf({{1, u"a"}, {1, u"b"}}).ToSGbyType(sg, c.kind);
        EXPECT_TRUE(sg.isVisible());
        EXPECT_EQ(sg.colCount(), c.colCount);
        EXPECT_EQ(sg.fixedCols(), c.fixedCols);
        EXPECT_EQ(sg.rowCount(), 3);
        EXPECT_EQ(sg.cell(0, 0), QStringLiteral("№"));
        EXPECT_EQ(sg.cell(1, 0), QString::fromUtf16(c.header1));
        EXPECT_EQ(sg.colWidth(1), c.width1);
        if (c.header2) {
            EXPECT_EQ(sg.cell(2, 0), QString::fromUtf16(c.header2));
            EXPECT_EQ(sg.colWidth(2), c.width2);
        }
    }
}

TEST(AnswerKinds, EmptyListHidesTheGridAndStillSetsTheKindsColumns) {
    // Kinds 0, 1, 2, 3 and 6 set their own column count even without answers. For 4, 5 and -7 the
    // grid keeps the five columns it came with, though its fixed columns still go from 2 to 1.
    const struct {
        qint32 kind;
        int colCount;
        int fixedCols;
    } cases[] = {{0, 2, 1}, {1, 3, 2}, {2, 3, 1}, {3, 3, 1},
                 {6, 3, 1}, {4, 5, 1}, {5, 5, 1}, {-7, 5, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        StringGrid sg(5, 5);
        sg.setFixedCols(2);
        sg.setCell(1, 1, QStringLiteral("old"));
        TMyAnswerListKind().ToSGbyType(sg, c.kind);
        EXPECT_FALSE(sg.isVisible());
        EXPECT_EQ(sg.rowCount(), 2);
        EXPECT_EQ(sg.colCount(), c.colCount);
        EXPECT_EQ(sg.fixedCols(), c.fixedCols);
        EXPECT_TRUE(sg.cell(1, 1).isEmpty());
    }
}

TEST(AnswerKinds, AnswerListMarksTheRightAnswers) {
    TMyAnswerListKind list = answersOf({{1, u"Волга"}, {2, u"Обь"}});
    // The argument is a list index and not a TestID: 1 is the second answer, shown in grid row 2.
    list.SetVerytyAnswer(1, true);
    StringGrid sg;
    list.ToSGAnswerList(sg);
    EXPECT_EQ(sg.cell(1, 1), QString());
    EXPECT_EQ(sg.cell(2, 1), QStringLiteral("Волга"));
    EXPECT_EQ(sg.cell(1, 2), QStringLiteral("+"));
    EXPECT_EQ(sg.cell(0, 2), QStringLiteral("2"));
}

TEST(TMyAnswerListKind, SummariesOfOneQuestion) {
    TMyAnswerListKind list = answersOf({{1, u"a"}, {2, u"x"}, {1, u"b"}, {1, u"в"}});
    // Indexes 2 and 3 are the answers "b" and "в", both of question 1, so question 2 has no right
    // answer.
    list.SetVerytyAnswer(2, true);
    list.SetVerytyAnswer(3, true);
    // Each text is followed by "; ", the last one too.
    EXPECT_EQ(list.AllAnswersToStr(1), QStringLiteral("a; b; в; "));
    EXPECT_EQ(list.AllTrueAnswersToStr(1), QStringLiteral("b; в; "));
    EXPECT_EQ(list.AllAnswersToStr(9), QString());
    EXPECT_EQ(list.AllTrueAnswersToStr(2), QString());
    EXPECT_EQ(list.GetQAllTrueAnswers(1), 2);
    EXPECT_EQ(list.GetQAllTrueAnswers(2), 0);
    // This is a list index, searched for across questions; -1 means that no answer is marked
    // right.
    EXPECT_EQ(list.GetNumFirstTrueAnswer(), 2);
    EXPECT_EQ(TMyAnswerListKind().GetNumFirstTrueAnswer(), -1);
    EXPECT_EQ(TMyAnswerListKind().GetQAllTrueAnswers(1), 0);
}

TEST(TMyAnswerListKind, AddNewAnswerIsEmptyAndDirect) {
    TMyAnswerListKind list;
    list.AddNewAnswer(12);
    TAnswerRec added;
    // Set to something other than 0, so that the check below proves the field was overwritten.
    added.iidw2 = 5;
    list.GetTAnswerRec(0, added);
    TAnswerRec expected;
    expected.TestID = 12;
    EXPECT_EQ(TAnswerRec::dataFields(added), TAnswerRec::dataFields(expected));
    EXPECT_EQ(added.iidw1, -1);
    EXPECT_EQ(added.iidw2, 0);
}

TEST(TMyAnswerListKind, SelectionAndItsMissingDestination) {
    TMyAnswerListKind list = answersOf({{1, u"a"}, {2, u"b"}, {1, u"c"}});
    TMyAnswerListKind dest;
    list.SelectByTestID(1, &dest);
    ASSERT_EQ(dest.Count(), 2);
    // A selected record keeps its index in the source list in iidw1; "a" was at 0 and "c" at 2.
    EXPECT_EQ(dest.Getiidw1(0), 0);
    EXPECT_EQ(dest.Getiidw1(1), 2);

    MessageRecorder messages;
    // A null destination leads to a message that names the class and method.
    list.SelectByTestID(1, nullptr);
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral(
                                  "Error: TMyAnswerListKind.SelectByTestID(val,dest): dest=nil")});
}

TEST(TMyAnswerListKind, CopyAll) {
    TMyAnswerListKind source = answersOf({{1, u"a"}, {2, u"b"}});
    source.Setiidw1(0, 7);
    source.Setiidw2(1, 9);
    TMyAnswerListKind copy = answersOf({{5, u"old"}});
    copy.CopyAll(&source);
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.GetText(1), AnsiString("b"));
    // Copying replaces the old content and resets iidw1 from 7 to -1, but carries iidw2 over.
    EXPECT_EQ(copy.Getiidw1(0), -1);
    EXPECT_EQ(copy.Getiidw2(1), 9);

    MessageRecorder messages;
    // A null source empties the copy without a message, unlike the null destination of
    // SelectByTestID.
    copy.CopyAll(nullptr);
    EXPECT_EQ(copy.Count(), 0);
    EXPECT_TRUE(messages.shown.isEmpty());

    // Copying a list onto itself leaves it empty, so a caller who wants to keep the records must
    // not pass the same list.
    source.CopyAll(&source);
    EXPECT_EQ(source.Count(), 0);
}
