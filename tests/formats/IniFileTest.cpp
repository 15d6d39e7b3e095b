/*
 * Saves settings through IniFile, checks the exact UTF-8 bytes on disk, and then checks what a
 * reload returns. Values go in by section and key, reach the disk on save, and come back through
 * load, with the caller's default standing in where nothing usable is found. The second test feeds
 * the loader hand-written text and unusable paths. Both work in a QTemporaryDir, which removes its
 * files when the test ends.
 */
#include "formats/IniFile.h"
#include "common/IoError.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(IniFile, WritesInTheOrderGivenAndReadsItBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Программа.ini"));
    IniFile ini;
    ini.writeInteger(QStringLiteral("Form"), QStringLiteral("Top"), 10);
    ini.writeInteger(QStringLiteral("Form"), QStringLiteral("Left"), -20);
    ini.writeString(QStringLiteral("MyRecOptions"), QStringLiteral("MyPathForResult"),
                    QStringLiteral("/школа/Результаты 9 класса"));
    // Form comes up again after another section was written, yet Width joins the existing [Form]
    // instead of opening a second one.
    ini.writeInteger(QStringLiteral("Form"), QStringLiteral("Width"), 800);
    // Names match without regard to case, so this replaces Top=10 where it stands; the first
    // spelling and the place before Left are kept.
    ini.writeInteger(QStringLiteral("form"), QStringLiteral("top"), 11);
    ini.save(path);

    EXPECT_EQ(QString::fromUtf8(readBytes(path)),
              QStringLiteral("[Form]\nTop=11\nLeft=-20\nWidth=800\n\n[MyRecOptions]\n"
                             "MyPathForResult=/школа/Результаты 9 класса\n\n"));
    const IniFile read = IniFile::load(path);
    EXPECT_EQ(read.keys(QStringLiteral("form")), (QStringList{"Top", "Left", "Width"}));
    EXPECT_TRUE(read.keys(QStringLiteral("Missing")).isEmpty());
    EXPECT_EQ(read.readInteger(QStringLiteral("FORM"), QStringLiteral("left"), 0), -20);
    EXPECT_EQ(
        read.readString(QStringLiteral("MyRecOptions"), QStringLiteral("MyPathForResult"), {}),
        QStringLiteral("/школа/Результаты 9 класса"));
}

TEST(IniFile, DefaultsForWhatIsMissingOrNoInteger) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.ini"));
    writeBytes(path,
               "; a comment\nstray=line\n[Form]\n Width = abc \nHeight=$1F4\nTop=\n[Empty]\n");
    const IniFile ini = IniFile::load(path);
    EXPECT_EQ(ini.readInteger(QStringLiteral("Form"), QStringLiteral("Width"), 500), 500);
    // Read as hexadecimal, $1F4 is 256 + 240 + 4 = 500, the same number as the default passed
    // here.
    EXPECT_EQ(ini.readInteger(QStringLiteral("Form"), QStringLiteral("Height"), 500), 500);
    EXPECT_EQ(ini.readInteger(QStringLiteral("Form"), QStringLiteral("Top"), 10), 10);
    EXPECT_EQ(ini.readInteger(QStringLiteral("Form"), QStringLiteral("Left"), 10), 10);
    // The text is still there, with the blanks around key and value trimmed, although the integer
    // read of it fell back to 500.
    EXPECT_EQ(ini.readString(QStringLiteral("Form"), QStringLiteral("Width"), {}),
              QStringLiteral("abc"));
    EXPECT_EQ(ini.readString(QStringLiteral("Other"), QStringLiteral("stray"), QStringLiteral("d")),
              QStringLiteral("d"));

    // A path with no file loads as empty settings and throws nothing; kUnreadableFile below does
    // throw.
    const IniFile missing = IniFile::load(dir.filePath(QStringLiteral("missing.ini")));
    EXPECT_EQ(missing.readInteger(QStringLiteral("Form"), QStringLiteral("Top"), 10), 10);
    EXPECT_THROW(IniFile::load(QString::fromLatin1(kUnreadableFile)), IoError);
    // save does not create the missing folders, so the caller must make them first.
    EXPECT_THROW(IniFile().save(dir.filePath(QStringLiteral("no/folder/a.ini"))), IoError);
}
