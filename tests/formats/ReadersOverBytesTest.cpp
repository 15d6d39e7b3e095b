// Every reader reads the bytes of a file as it reads the file itself.

#include "formats/IniFile.h"
#include "formats/RecentFilesList.h"
#include "formats/TMyClassTableKind.h"
#include "formats/TMyTestListKind.h"
#include "formats/TRezultListsKind.h"
#include "formats/WaveFile.h"
#include "tests/formats/SampleResult.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// Comparing what two objects save covers everything their writer puts out, without listing fields
// here. Header-only reads are checked on their header fields instead, and recent files on their
// names.
TEST(ReadersOverBytes, ReadAsFromTheFile) {
    const QString result = fixturePath(QStringLiteral("one_row_two_answers.rsl"));
    const QString lesson = fixturePath(QStringLiteral("corpus/lesson.tst"));
    const QString wave = fixturePath(QStringLiteral("corpus/empty.wav"));
    const QString settings = fixturePath(QStringLiteral("corpus/Quorbin.ini"));
    const QString recent = fixturePath(QStringLiteral("corpus/Rolvane.fnm"));
    QTemporaryDir dir;
    // The class file is built here and not taken from the fixtures, so it must be saved before the
    // readers further down open it.
    const QString cls = dir.filePath(QStringLiteral("9А.cls"));
    TMyClassTableKind sampleClass;
    sampleClass.MyClass = "9";
    sampleClass.AddTMyStudentRecFields(wideToAnsi(u"Ёлкина Анна"), "p1", {}, {}, {}, {}, 7);
    sampleClass.SaveToFile(cls);

    TRezultListsKind fromFile;
    TRezultListsKind fromBytes;
    fromFile.LoadFromFile(result);
    fromBytes.LoadFromBytes(readBytes(result));
    // Two empty tables would also save equal bytes; the count makes sure that the comparison is
    // about real rows.
    EXPECT_GT(fromFile.ResultTable.Count(), 0);
    EXPECT_EQ(savedBytes([&](const QString& p) { fromFile.SaveToFile(p); }),
              savedBytes([&](const QString& p) { fromBytes.SaveToFile(p); }));
    // The objects still hold the rows of the full load. The CF read fills the header and leaves no
    // rows, which is why Count must be 0 afterwards.
    fromFile.LoadCFFromFile(result);
    fromBytes.LoadCFFromBytes(readBytes(result));
    EXPECT_EQ(TResultTable::headerFields(fromFile.ResultTable),
              TResultTable::headerFields(fromBytes.ResultTable));
    EXPECT_EQ(fromBytes.ResultTable.Count(), 0);

    TMyClassTableKind classFromFile;
    TMyClassTableKind classFromBytes;
    classFromFile.LoadFromFile(cls);
    // The bytes reader takes the file id as an argument, while LoadFromFile above gets by with the
    // path. The id must be the one the file was saved under, here TMyClassTableKind::FileId.
    classFromBytes.LoadFromBytes(readBytes(cls), TMyClassTableKind::FileId);
    EXPECT_EQ(savedBytes([&](const QString& p) { classFromFile.SaveToFile(p); }),
              savedBytes([&](const QString& p) { classFromBytes.SaveToFile(p); }));
    classFromBytes.LoadCFFromBytes(readBytes(cls), TMyClassTableKind::FileId);
    EXPECT_EQ(classFromBytes.MyClass, AnsiString("9"));
    EXPECT_EQ(classFromBytes.Count(), 0);
    // The check without loading must give the same answer for bytes and path when both are asked
    // about the same id.
    EXPECT_EQ(TMyClassTable::MonitBytes(readBytes(cls), TMyClassTableKind::FileId),
              TMyClassTable::MonitFile(cls, TMyClassTableKind::FileId));

    TMyTestListKind lessonFromFile;
    TMyTestListKind lessonFromBytes;
    lessonFromFile.LoadCFFromFile(lesson, u"lesson_v1");
    lessonFromBytes.LoadCFFromBytes(readBytes(lesson), u"lesson_v1");
    // An unread subject would be empty on both sides and still compare equal, so one side is
    // checked for content first.
    EXPECT_FALSE(lessonFromBytes.MySubject.isEmpty());
    EXPECT_EQ(TMyTestList::headerFields(lessonFromFile),
              TMyTestList::headerFields(lessonFromBytes));

    // fromBytes takes the path along with the bytes. Both results are turned back into bytes, so
    // the comparison does not depend on their fields.
    EXPECT_EQ(WaveFile::bytesOf(WaveFile::read(wave)),
              WaveFile::bytesOf(WaveFile::fromBytes(readBytes(wave), wave)));
    // savedBytes supplies the path p, so the fixture is read and the copy goes elsewhere.
    EXPECT_EQ(
        savedBytes([&](const QString& p) { IniFile::load(settings).save(p); }),
        savedBytes([&](const QString& p) { IniFile::fromBytes(readBytes(settings)).save(p); }));
    RecentFilesList recentFromFile;
    RecentFilesList recentFromBytes;
    recentFromFile.load(recent);
    recentFromBytes.loadBytes(readBytes(recent));
    EXPECT_FALSE(recentFromBytes.names().isEmpty());
    EXPECT_EQ(recentFromFile.names(), recentFromBytes.names());
}
