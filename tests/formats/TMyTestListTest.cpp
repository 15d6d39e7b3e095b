/*
 * Checks that a lesson's header is read from a UTF-8 file into code-page strings, that a question
 * list hands out ids, searches, sorts, sums and edits by zero-based index, and that a result can
 * be restarted from a lesson. The LessonHeader fixture writes bytes to a temporary file and loads
 * them into a list that already holds two questions and a class, so anything a load fails to
 * replace shows up. The list tests build their data in memory, and ids() reduces a list to a plain
 * sequence of ids to compare.
 */
#include "common/IoError.h"
#include "formats/TMyTestListKind.h"
#include "tests/formats/SampleResult.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Has to stay above kHeader, which copies it: both are initialized at start-up in the order of
// their definitions.
const QString kLessonId = QStringLiteral("lesson_v1");

QByteArray utf8Lines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes.append(line.toUtf8()).append("\r\n");
    return bytes;
}

const QStringList kHeader = {
    kLessonId,
    QStringLiteral("9"),
    QStringLiteral("География"),
    QStringLiteral("Природа России"),
    QStringLiteral("Климат ✓"),
    QStringLiteral("Версия 3"),
    QStringLiteral("2"),
    QStringLiteral("секрет"),
    QStringLiteral("Ёлкин П. П."),
    QStringLiteral("2700"),
    QStringLiteral("Комментарий"),
    QStringLiteral("-1"),
    QStringLiteral("$10"),
    QStringLiteral("запас"),
};

// The weight equals the id and the time is 10 seconds, so sums follow from the ids: {2, 3, 4}
// gives a weight of 9 and 30 seconds.
TMyTestListKind testsWithIds(std::initializer_list<qint32> ids) {
    TMyTestListKind list;
    for (qint32 id : ids)
        list.AddTRecTestFields(id, 0, "t" + QByteArray::number(id), {}, {}, {}, 0, id, 10, {});
    return list;
}

QList<qint32> ids(const TMyTestList& list) {
    QList<qint32> out;
    for (const TRecTest& t : list.aTRecTest())
        out.append(t.ID);
    return out;
}

class LessonHeader : public ::testing::Test {
protected:
    TMyTestListKind load(const QByteArray& bytes) {
        writeBytes(path, bytes);
        TMyTestListKind list = testsWithIds({1, 2});
        list.MyClass = "stale";
        list.LoadCFFromFile(path, kLessonId);
        return list;
    }

    // Declared before path because members are initialized in declaration order and path's
    // initializer calls dir.filePath().
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("lesson.tst"));
};

// Turns a UTF-16 literal, read up to its terminating zero, into the code-page bytes that the
// fields hold.
const auto a = [](const char16_t* text) { return wideToAnsi(QStringView(text)); };

} // namespace

TEST_F(LessonHeader, ReadsUtf8LinesIntoTheCodePage) {
    QStringList lines = kHeader;
    // These two lines follow the last header field; a Count() of 0 shows that they are not taken
    // for a question.
    lines << QStringLiteral("questions follow") << QStringLiteral("1");
    const TMyTestListKind list = load(utf8Lines(lines));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.MyClass, AnsiString("9"));
    EXPECT_EQ(list.MySubject, a(u"География"));
    EXPECT_EQ(list.MyTheme, a(u"Природа России"));
    EXPECT_EQ(list.MySubTheme, a(u"Климат ?"));
    EXPECT_EQ(list.MyScript, a(u"Версия 3"));
    EXPECT_EQ(list.MyLessonType, 2);
    EXPECT_EQ(list.AuthorPassword, a(u"секрет"));
    EXPECT_EQ(list.AuthorLesson, a(u"Ёлкин П. П."));
    EXPECT_EQ(list.iSecondForAll, 2700);
    EXPECT_EQ(list.sComment, a(u"Комментарий"));
    EXPECT_EQ(list.iRezervField1, -1);
    EXPECT_EQ(list.iRezervField2, 16);
    EXPECT_EQ(list.sRezervString, a(u"запас"));
}

TEST_F(LessonHeader, ByteOrderMarkIsNoPartOfTheId) {
    // The id can match only if the three mark bytes are skipped first; otherwise the header,
    // MySubject included, would stay empty.
    const TMyTestListKind list = load("\xEF\xBB\xBF" + utf8Lines(kHeader));
    EXPECT_EQ(list.MySubject, a(u"География"));
}

TEST_F(LessonHeader, InvalidUtf8BecomesQuestionMarks) {
    // Keeps the id and the class, so the broken line is the third and lands in MySubject.
    QByteArray bytes = utf8Lines(kHeader.mid(0, 2));
    // The literal is split because a c directly after \xfe would be read as one more hex digit.
    bytes.append("ab\xff\xfe"
                 "c\r\n");
    const TMyTestListKind list = load(bytes);
    EXPECT_TRUE(list.MySubject.startsWith("ab?"));
    EXPECT_TRUE(list.MySubject.endsWith("?c"));
    EXPECT_FALSE(list.MySubject.contains('\xff'));
}

TEST_F(LessonHeader, ShortFileAndNumberLines) {
    // Seven lines end the file right after the lesson type. "7 уроков" gives 0 and not 7, since
    // the line has to be a number as a whole, and the fields past the end get 0 or an empty text.
    QStringList lines = kHeader.mid(0, 7);
    lines[6] = QStringLiteral("7 уроков");
    const TMyTestListKind list = load(utf8Lines(lines));
    EXPECT_EQ(list.MyScript, a(u"Версия 3"));
    EXPECT_EQ(list.MyLessonType, 0);
    EXPECT_TRUE(list.AuthorPassword.isEmpty());
    EXPECT_EQ(list.iSecondForAll, 0);
    EXPECT_TRUE(list.sRezervString.isEmpty());
}

TEST_F(LessonHeader, WrongIdOrMissingFileLeavesItEmpty) {
    // The id has to match exactly: a blank on either side, another case or an empty line is
    // refused although the rest is a valid header. A refusal also removes the questions and the
    // class that the list held before.
    for (const QString& id : {kLessonId + u' ', kLessonId.toUpper(), QString(), u' ' + kLessonId}) {
        QStringList lines = kHeader;
        lines[0] = id;
        const TMyTestListKind list = load(utf8Lines(lines));
        const TMyTestList empty;
        EXPECT_EQ(TMyTestList::headerFields(list), TMyTestList::headerFields(empty))
            << id.toStdString();
        EXPECT_EQ(list.Count(), 0);
    }
    TMyTestListKind list = testsWithIds({1});
    // A missing file empties the list without an exception, whereas one that cannot be read raises
    // IoError.
    list.LoadCFFromFile(dir.filePath(QStringLiteral("missing.tst")), kLessonId);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_THROW(list.LoadCFFromFile(QString::fromLatin1(kUnreadableFile), kLessonId), IoError);
}

TEST(TMyTestListKind, NewQuestionsTakeTheNextId) {
    TMyTestListKind list = testsWithIds({3, 9, 5});
    list.AddNewTest();
    // The new id is the largest id plus one, not the last row's plus one: 9 leads to 10 although
    // the list ends in 5.
    EXPECT_EQ(ids(list), (QList<qint32>{3, 9, 5, 10}));
    TRecTest added;
    list.GetTRecTest(3, added);
    EXPECT_TRUE(added.Text.isEmpty());
    EXPECT_EQ(added.WeightTest, 0);
    EXPECT_EQ(added.iidw1, -1);
    EXPECT_EQ(added.iidw2, 0);

    list.InsertNewTest(0);
    EXPECT_EQ(ids(list), (QList<qint32>{11, 3, 9, 5, 10}));
    // Neither Count() nor -1 is an insert position in a filled list, so both calls are ignored and
    // no id is used up.
    list.InsertNewTest(list.Count());
    list.InsertNewTest(-1);
    EXPECT_EQ(list.Count(), 5);

    TMyTestListKind empty;
    // In an empty list the question is added even for index 5, and it gets id 1 because MaxID() is
    // 0 there.
    empty.InsertNewTest(5);
    empty.AddNewTest();
    EXPECT_EQ(ids(empty), (QList<qint32>{1, 2}));

    TMyTestListKind negative = testsWithIds({-5, -2, -9});
    // The maximum comes from the ids themselves and is not held at 0 or above, so -2 leads to -1.
    EXPECT_EQ(negative.MaxID(), -2);
    negative.AddNewTest();
    EXPECT_EQ(negative.GetID(3), -1);
    EXPECT_EQ(TMyTestList().MaxID(), 0);
}

TEST(TMyTestList, SumsOverAllQuestions) {
    TMyTestListKind list = testsWithIds({2, 3, 4});
    EXPECT_EQ(list.SummWeightTest(), 9);
    EXPECT_EQ(list.SummSecondsTO(), 30);
    EXPECT_EQ(TMyTestList().SummWeightTest(), 0);
    EXPECT_EQ(TMyTestList().SummSecondsTO(), 0);
}

TEST(TMyTestList, TextAndIdSearchesSortsAndSelection) {
    TMyTestListKind list;
    // Indexes 0 and 3 share a text and index 1 differs from it by case alone. Searching from 1
    // therefore passes over index 1 and finds 3, while the Up form walks towards index 0.
    for (const auto& [id, text] : {std::pair{4, u"Река"}, {2, u"река"}, {7, u"Гора"}, {1, u"Река"}})
        list.AddTRecTestFields(id, 0, a(text), {}, {}, {}, 0, 0, 0, {});
    EXPECT_EQ(list.GetNumByText(a(u"Река")), 0);
    EXPECT_EQ(list.GetNumByTextFrom(1, a(u"Река")), 3);
    EXPECT_EQ(list.GetNumByTextFromUp(2, a(u"Река")), 0);
    EXPECT_EQ(list.GetNumByText(a(u"РЕКА")), -1);
    EXPECT_EQ(list.GetNumByID(7), 2);
    EXPECT_EQ(list.GetNumByIDFrom(3, 7), -1);
    EXPECT_EQ(list.GetNumByIDFromUp(3, 7), 2);

    TMyTestList dest;
    dest.MySubject = "kept?";
    // The selection replaces dest, header included, and stores each row's source index in iidw1:
    // id 1 came from index 3.
    list.SelectByText(a(u"Река"), &dest);
    EXPECT_EQ(ids(dest), (QList<qint32>{4, 1}));
    EXPECT_EQ(dest.Getiidw1(1), 3);
    EXPECT_TRUE(dest.MySubject.isEmpty());

    // Capitals sort before small letters, and equal texts keep their order in both directions: 4
    // stays ahead of 1, which a plain reversal of the ascending order would not give.
    list.SortByTextUp();
    EXPECT_EQ(ids(list), (QList<qint32>{7, 4, 1, 2}));
    list.SortByTextDown();
    EXPECT_EQ(ids(list), (QList<qint32>{2, 4, 1, 7}));
    list.SortByIDUp();
    EXPECT_EQ(ids(list), (QList<qint32>{1, 2, 4, 7}));
    list.SortByIDDown();
    EXPECT_EQ(ids(list), (QList<qint32>{7, 4, 2, 1}));

    // A null destination is reported by a message, so the recorder has to exist before the call.
    MessageRecorder messages;
    list.SelectByText("x", nullptr);
    EXPECT_EQ(messages.shown,
              QStringList{QStringLiteral("Error: TMyTestList.SelectByText(val,dest): dest=nil")});
}

TEST(TMyTestList, GridAndEdit) {
    TMyTestListKind list = testsWithIds({1, 2});
    StringGrid sg;
    list.ToSG(sg);
    EXPECT_EQ(sg.colCount(), 2);
    EXPECT_EQ(sg.cell(1, 0), QStringLiteral("Текст теста"));
    EXPECT_EQ(sg.colWidth(1), 600);
    EXPECT_EQ(sg.cell(1, 2), QStringLiteral("t2"));
    // The arguments are column, row and text. Row 0 is the heading, so row 2 changes index 1; the
    // edits in column 0 and in row 3, past the last question, change nothing.
    list.EditSG(1, 2, QStringLiteral("Новый"));
    list.EditSG(0, 1, QStringLiteral("x"));
    list.EditSG(1, 3, QStringLiteral("x"));
    EXPECT_EQ(list.GetText(1), a(u"Новый"));
    EXPECT_EQ(list.GetText(0), AnsiString("t1"));
    EXPECT_EQ(list.Count(), 2);
}

TEST(ReStart, StartsAnUnansweredResultFromTheLesson) {
    TMyTestListKind lesson;
    lesson.MyClass = "9";
    lesson.MySubject = a(u"География");
    lesson.MyTheme = a(u"Природа");
    lesson.MySubTheme = a(u"Климат");
    lesson.MyScript = "v3";
    lesson.MyLessonType = 2;
    TMyAnswerListKind answers;
    answers.AddNewAnswer(1);
    answers.AddNewAnswer(2);
    // Gives one answer an iidw1 other than the default, so the -1 found after ReStart shows that
    // the field is reset and not carried over.
    answers.Setiidw1(1, 8);

    TRezultListsKind result;
    fillSampleResult(result);
    result.ReStart(&lesson, &answers);
    EXPECT_EQ(result.MyClass(), AnsiString("9"));
    EXPECT_EQ(result.MySubject(), a(u"География"));
    EXPECT_EQ(result.MyTheme(), a(u"Природа"));
    EXPECT_EQ(result.MySubTheme(), a(u"Климат"));
    EXPECT_EQ(result.MyScript(), AnsiString("v3"));
    EXPECT_EQ(result.MyLessonType(), 2);
    EXPECT_TRUE(result.MyClassLitera().isEmpty());
    EXPECT_TRUE(result.FIO().isEmpty());
    EXPECT_TRUE(result.MyTestDateTime().isEmpty());
    EXPECT_EQ(result.qOks(), 0);
    EXPECT_EQ(result.qBalls(), 0);
    EXPECT_EQ(result.qMaxBalls(), 0);
    EXPECT_EQ(result.ResultTable.Count(), 0);
    ASSERT_EQ(result.MyAnswerList.Count(), 2);
    EXPECT_EQ(result.MyAnswerList.Getiidw1(1), -1);

    fillSampleResult(result);
    // Either argument may be null: without a lesson the header falls back to its defaults, without
    // answers the answer list is empty. Nothing of the earlier result is kept in their place.
    result.ReStart(nullptr, nullptr);
    const TResultTable empty;
    EXPECT_EQ(TResultTable::headerFields(result.ResultTable), TResultTable::headerFields(empty));
    EXPECT_EQ(result.ResultTable.Count(), 0);
    EXPECT_EQ(result.MyAnswerList.Count(), 0);

    result.ReStart(&lesson, nullptr);
    EXPECT_EQ(result.MyClass(), AnsiString("9"));
    EXPECT_EQ(result.MyAnswerList.Count(), 0);
}
