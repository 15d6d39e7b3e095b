/*
 * Tests a list of answer records: changing, searching, sorting and selecting them, and showing and
 * editing them in a grid. Lists are built with listOf and compared through contents, which sees
 * TestID and Text alone, so iidw1 and iidw2 are checked separately. iidw1 is -1 after an add or
 * insert and holds the source index after a selection. Indexes outside the list are absorbed
 * without an error, and several tests check that nothing changed.
 */
#include "formats/TMyAnswerList.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

namespace {

// The remaining fields are fixed, so two records made from equal arguments match in a record
// search. Tests that need iidw1 or iidw2 set them afterwards.
TAnswerRec answer(qint32 testId, QStringView text, bool right = false) {
    return {testId, 1, wideToAnsi(text), QStringLiteral("a.png"), QString(), QString(), right, "s"};
}

// The list as (TestID, Text) pairs, enough to see order and content.
QList<std::pair<qint32, AnsiString>> contents(const TMyAnswerList& list) {
    QList<std::pair<qint32, AnsiString>> out;
    for (const auto& a : list.aTAnswerRec())
        out.append({a.TestID, a.Text});
    return out;
}

// Records go through AddTAnswerRec, so an iidw1 set on them beforehand does not survive; use
// Setiidw1 on the finished list.
TMyAnswerList listOf(std::initializer_list<TAnswerRec> answers) {
    TMyAnswerList list;
    for (const auto& a : answers)
        list.AddTAnswerRec(a);
    return list;
}

} // namespace

TEST(TMyAnswerList, AddCopiesTheRecordAndMarksItDirect) {
    TMyAnswerList list;
    TAnswerRec source = answer(5, u"Да");
    // The add drops 42 in favour of -1 but carries 43 over. The variant that takes fields has
    // neither argument and stores -1 and 0.
    source.iidw1 = 42;
    source.iidw2 = 43;
    list.AddTAnswerRec(source);
    list.AddTAnswerRecFields(6, 2, wideToAnsi(u"Нет"), QStringLiteral("i"), QStringLiteral("s"),
                             QStringLiteral("m"), true, "x");

    TAnswerRec first, second;
    list.GetTAnswerRec(0, first);
    list.GetTAnswerRec(1, second);
    EXPECT_EQ(first.iidw1, -1);
    EXPECT_EQ(first.iidw2, 43);
    EXPECT_EQ(second.iidw1, -1);
    EXPECT_EQ(second.iidw2, 0);
    EXPECT_EQ(second.MovieFN, QStringLiteral("m"));
    EXPECT_TRUE(second.VerytyAnswer);
    source.Text = "changed"; // the list keeps its own copy
    EXPECT_EQ(list.GetText(0), wideToAnsi(u"Да"));
}

TEST(TMyAnswerList, InsertRules) {
    TMyAnswerList empty;
    // An empty list accepts the record even at index 5, which it would refuse if it held anything.
    empty.InsertTAnswerRec(5, answer(1, u"r"));
    EXPECT_EQ(contents(empty), (QList<std::pair<qint32, AnsiString>>{{1, "r"}}));

    TMyAnswerList list = listOf({answer(1, u"a"), answer(2, u"b")});
    // 10 and 11 tag the two records, to show that they keep their iidw1 when they move up one
    // place. The inserted record gets -1 in place of its 77.
    list.Setiidw1(0, 10);
    list.Setiidw1(1, 11);
    TAnswerRec r = answer(9, u"r");
    r.iidw1 = 77;
    list.InsertTAnswerRec(0, r);
    EXPECT_EQ(contents(list), (QList<std::pair<qint32, AnsiString>>{{9, "r"}, {1, "a"}, {2, "b"}}));
    EXPECT_EQ(list.Getiidw1(0), -1);
    EXPECT_EQ(list.Getiidw1(1), 10);
    EXPECT_EQ(list.Getiidw1(2), 11);

    list.InsertTAnswerRecFields(1, 8, 0, "f", {}, {}, {}, false, {});
    EXPECT_EQ(list.GetTestID(1), 8);
    const auto before = contents(list);
    // The index must be that of an existing record. The list now holds four, so 4 and 7 are
    // refused like -1, and inserting cannot be used to append.
    for (int bad : {-1, list.Count(), list.Count() + 3}) {
        list.InsertTAnswerRec(bad, r);
        list.InsertTAnswerRecFields(bad, 8, 0, "f", {}, {}, {}, false, {});
    }
    EXPECT_EQ(contents(list), before);
}

TEST(TMyAnswerList, DelRemovesOneRecordAndIgnoresBadIndexes) {
    TMyAnswerList list = listOf({answer(1, u"a"), answer(2, u"b"), answer(3, u"c")});
    list.Del(-1);
    // With three records the last index is 2, so 3 is already outside.
    list.Del(3);
    EXPECT_EQ(list.Count(), 3);
    list.Del(2);
    EXPECT_EQ(contents(list), (QList<std::pair<qint32, AnsiString>>{{1, "a"}, {2, "b"}}));
    list.Del(0);
    EXPECT_EQ(contents(list), (QList<std::pair<qint32, AnsiString>>{{2, "b"}}));
}

TEST(TMyAnswerList, BadIndexesAreAbsorbed) {
    TMyAnswerList list = listOf({answer(1, u"a"), answer(2, u"b"), answer(3, u"c")});
    // Getters answer a bad index with 0, an empty text or false, but the two iidw getters answer
    // with -1. Setters do nothing.
    for (int bad : {-1, 3, 7}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(list.GetTestID(bad), 0);
        EXPECT_EQ(list.GetMyAnswerType(bad), 0);
        EXPECT_TRUE(list.GetText(bad).isEmpty());
        EXPECT_TRUE(list.GetImageFN(bad).isEmpty());
        EXPECT_FALSE(list.GetVerytyAnswer(bad));
        EXPECT_EQ(list.Getiidw1(bad), -1);
        EXPECT_EQ(list.Getiidw2(bad), -1);

        // On a bad index the caller's record is left alone and not blanked, so a record reused in
        // a loop would still hold its earlier values.
        TAnswerRec untouched = answer(99, u"keep");
        untouched.iidw1 = 5;
        list.GetTAnswerRec(bad, untouched);
        EXPECT_EQ(untouched.TestID, 99);
        EXPECT_EQ(untouched.iidw1, 5);

        list.SetTestID(bad, 50);
        list.SetText(bad, "x");
        list.SetTAnswerRec(bad, answer(50, u"x"));
        list.Setiidw1(bad, 50);
        list.Setiidw2(bad, 50);
    }
    EXPECT_EQ(contents(list), (QList<std::pair<qint32, AnsiString>>{{1, "a"}, {2, "b"}, {3, "c"}}));
    EXPECT_EQ(list.Getiidw1(0), -1);
}

TEST(TMyAnswerList, SettersOverwriteOneFieldOrTheWholeRecord) {
    TMyAnswerList list = listOf({answer(1, u"a")});
    list.SetSoundFN(0, QStringLiteral("звук.wav"));
    list.SetVerytyAnswer(0, true);
    EXPECT_EQ(list.GetSoundFN(0), QStringLiteral("звук.wav"));
    EXPECT_TRUE(list.GetVerytyAnswer(0));

    TAnswerRec whole = answer(7, u"w");
    whole.iidw1 = 3;
    whole.iidw2 = 4;
    // Overwriting stores iidw1 as given, here 3, whereas adding the same record would reset it to
    // -1.
    list.SetTAnswerRec(0, whole);
    EXPECT_EQ(list.Getiidw1(0), 3);
    EXPECT_EQ(list.Getiidw2(0), 4);
    EXPECT_EQ(list.GetTestID(0), 7);
}

TEST(TMyAnswerList, SearchesByTestId) {
    TMyAnswerList list = listOf({answer(4, u"v"), answer(5, u"x"), answer(4, u"v2")});
    // TestID 4 stands at 0 and 2; the plain search returns the first.
    EXPECT_EQ(list.GetNumByTestID(4), 0);
    EXPECT_EQ(list.GetNumByTestID(6), -1);
    EXPECT_EQ(list.GetNumByTestIDFrom(1, 4), 2);
    EXPECT_EQ(list.GetNumByTestIDFrom(3, 4), -1);
    EXPECT_EQ(list.GetNumByTestIDFrom(-1, 4), -1);
    // Up means towards index 0, with the start included: from 2 it finds 2 at once, from 1 it goes
    // down to 0. A start of 3, one past the end, gives -1 and is not moved back into the list.
    EXPECT_EQ(list.GetNumByTestIDFromUp(2, 4), 2);
    EXPECT_EQ(list.GetNumByTestIDFromUp(1, 4), 0);
    EXPECT_EQ(list.GetNumByTestIDFromUp(1, 6), -1);
    EXPECT_EQ(list.GetNumByTestIDFromUp(3, 4), -1);
    EXPECT_EQ(list.GetNumByVerytyAnswer(true), -1);
    list.SetVerytyAnswer(1, true);
    EXPECT_EQ(list.GetNumByVerytyAnswer(true), 1);
    EXPECT_EQ(TMyAnswerList().GetNumByTestID(0), -1);
}

TEST(TMyAnswerList, RecordSearchComparesDataFieldsExactly) {
    TMyAnswerList list = listOf({answer(1, u"Ответ"), answer(1, u"ответ"), answer(1, u"Ответ")});
    // These differing iidw values must not stop a match, since the search leaves both fields out.
    list.Setiidw1(2, 9);
    TAnswerRec probe = answer(1, u"Ответ");
    probe.iidw1 = 123;
    probe.iidw2 = 456;
    EXPECT_EQ(list.GetNumByTAnswerRec(0, probe), 0);
    // Index 1 is passed over because its text starts with a small letter, so the hit is 2.
    EXPECT_EQ(list.GetNumByTAnswerRec(1, probe), 2);
    EXPECT_EQ(list.GetNumByTAnswerRec(3, probe), -1);
    EXPECT_EQ(list.GetNumByTAnswerRec(-1, probe), -1);
    probe.Text = wideToAnsi(u"ОТВЕТ");
    EXPECT_EQ(list.GetNumByTAnswerRec(0, probe), -1);
    probe = answer(1, u"Ответ");
    // File names are compared with case as well: the stored one is a.png.
    probe.ImageFN = QStringLiteral("A.png");
    EXPECT_EQ(list.GetNumByTAnswerRec(0, probe), -1);
}

TEST(TMyAnswerList, SortByTestIdIsStableAndSigned) {
    // The two records with TestID 1 must keep their order, "a" before "b2". -4 has to come first,
    // which a comparison as unsigned numbers would get wrong.
    TMyAnswerList list = listOf(
        {answer(3, u"c"), answer(1, u"a"), answer(2, u"b"), answer(1, u"b2"), answer(-4, u"n")});
    list.SortByTestIDUp();
    EXPECT_EQ(contents(list), (QList<std::pair<qint32, AnsiString>>{
                                  {-4, "n"}, {1, "a"}, {1, "b2"}, {2, "b"}, {3, "c"}}));
}

TEST(TMyAnswerList, SelectionMarksSourceIndexes) {
    TMyAnswerList list = listOf(
        {answer(1, u"a"), answer(7, u"b"), answer(2, u"c"), answer(3, u"d"), answer(7, u"e")});
    // Holds a record beforehand, to show that a selection replaces the content of its destination.
    TMyAnswerList dest = listOf({answer(100, u"old")});
    list.SelectByTestID(7, &dest);
    EXPECT_EQ(contents(dest), (QList<std::pair<qint32, AnsiString>>{{7, "b"}, {7, "e"}}));
    EXPECT_EQ(dest.Getiidw1(0), 1);
    EXPECT_EQ(dest.Getiidw1(1), 4);

    // A search without a match still empties the destination, which held two records until now.
    list.SelectByTestID(99, &dest);
    EXPECT_EQ(dest.Count(), 0);
    TMyAnswerList().SelectByTestID(7, &dest);
    EXPECT_EQ(dest.Count(), 0);
}

TEST(TMyAnswerList, SelectionWithoutDestinationShowsTheMessage) {
    MessageRecorder messages;
    TMyAnswerList list = listOf({answer(7, u"a")});
    list.SelectByTestID(7, nullptr);
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral(
                                  "Error: TMyAnswerList.SelectByTestID(val,dest): dest=nil")});
    // The message is the sole effect; the source list keeps its record.
    EXPECT_EQ(list.Count(), 1);
}

TEST(TMyAnswerList, GridOfAnEmptyListIsHiddenWithTwoBlankRows) {
    // Three columns and six rows: the rows shrink to two, the columns stay, and even the header
    // row is left blank.
    StringGrid sg(3, 6);
    sg.setCell(1, 1, QStringLiteral("old"));
    TMyAnswerList().ToSG(sg);
    EXPECT_FALSE(sg.isVisible());
    EXPECT_EQ(sg.rowCount(), 2);
    EXPECT_EQ(sg.colCount(), 3);
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 2; ++row)
            EXPECT_TRUE(sg.cell(col, row).isEmpty());
}

TEST(TMyAnswerList, GridShowsNumberAndText) {
    StringGrid sg;
    // Column 0 keeps the width it had, while ToSG sets column 1 to 200. The hidden grid must be
    // visible again afterwards.
    sg.setColWidth(0, 33);
    sg.setVisible(false);
    listOf({answer(1, u"Да"), answer(1, u"Нет"), answer(2, u"Не знаю")}).ToSG(sg);
    EXPECT_TRUE(sg.isVisible());
    EXPECT_EQ(sg.colCount(), 2);
    EXPECT_EQ(sg.rowCount(), 4);
    EXPECT_EQ(sg.cell(0, 0), QStringLiteral("№"));
    EXPECT_EQ(sg.cell(1, 0), QStringLiteral("Текст ответа"));
    EXPECT_EQ(sg.colWidth(0), 33);
    EXPECT_EQ(sg.colWidth(1), 200);
    EXPECT_EQ(sg.cell(0, 3), QStringLiteral("3"));
    EXPECT_EQ(sg.cell(1, 3), QStringLiteral("Не знаю"));
}

TEST(TMyAnswerList, EditSGWritesColumnOneBackAsAnsiText) {
    TMyAnswerList list = listOf({answer(1, u"a"), answer(2, u"b")});
    // The arguments are column, row and text; row 2 is the answer at index 1 because of the
    // header. The check mark does not exist in the code page and becomes a question mark.
    list.EditSG(1, 2, QStringLiteral("Ёлка ✓"));
    EXPECT_EQ(list.GetText(1), wideToAnsi(u"Ёлка ?"));
    // These edits are ignored: the header row, the number column, a column after the text, and row
    // 3, which would be index 2 in a list of two.
    list.EditSG(1, 0, QStringLiteral("header"));
    list.EditSG(0, 2, QStringLiteral("number"));
    list.EditSG(2, 1, QStringLiteral("none"));
    list.EditSG(1, 3, QStringLiteral("past the end"));
    EXPECT_EQ(contents(list),
              (QList<std::pair<qint32, AnsiString>>{{1, "a"}, {2, wideToAnsi(u"Ёлка ?")}}));
}
