#include "catalogue/ClassFolder.h"
#include "common/IoError.h"
#include "formats/TMyClassTableKind.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

AnsiString a(const char16_t* text) { return wideToAnsi(QStringView(text)); }

class ClassFolderTest : public ::testing::Test {
protected:
    void write(const QString& name, const char16_t* myClass, const char16_t* letter,
               std::initializer_list<const char16_t*> pupils) {
        TMyClassTableKind table;
        table.MyClass = a(myClass);
        table.MyClassLitera = a(letter);
        for (const char16_t* pupil : pupils)
            table.AddTMyStudentRecFields(a(pupil), "1", {}, {}, {}, {}, 0);
        table.SaveToFile(dir.filePath(name));
    }

    QTemporaryDir dir;
};

} // namespace

// A file is its class's by its own fields, not by its name; other files in
// the folder are not class files.
TEST_F(ClassFolderTest, FindsEachClassByItsOwnFields) {
    write(QStringLiteral("список.cls"), u"8", u"А", {u"Авдеев Лев", u"Белова Ёлка"});
    write(QStringLiteral("8а.cls"), u"8", u"Б", {u"Громов Ян"});
    QFile(dir.filePath(QStringLiteral("readme.txt"))).open(QIODevice::WriteOnly);
    const ClassFolder folder = ClassFolder::read(dir.path());
    ASSERT_EQ(folder.lists().size(), 2u);
    EXPECT_TRUE(folder.clash().isEmpty());
    ASSERT_NE(folder.of("8", a(u"а")), nullptr);
    EXPECT_EQ(folder.of("8", a(u"а"))->names.size(), 2u);
    EXPECT_EQ(folder.of(" 8 ", a(u"Б"))->names, std::vector<AnsiString>{a(u"Громов Ян")});
    EXPECT_EQ(folder.of("9", a(u"А")), nullptr);
    // Names read alike are one pupil: "ё" for "е", case and blanks ignored.
    EXPECT_EQ(folder.of("8", a(u"А"))->absentFrom({ClassList::key(a(u"белова  елка"))}),
              std::vector<AnsiString>{a(u"Авдеев Лев")});
}

TEST_F(ClassFolderTest, TwoFilesOfOneClassAreToldByName) {
    write(QStringLiteral("a.cls"), u"8", u"А", {u"Авдеев Лев"});
    write(QStringLiteral("b.cls"), u"8", u"а", {u"Белова Ёлка"});
    const QString clash = ClassFolder::read(dir.path()).clash();
    EXPECT_TRUE(clash.contains(dir.filePath(QStringLiteral("a.cls")))) << clash.toStdString();
    EXPECT_TRUE(clash.contains(dir.filePath(QStringLiteral("b.cls")))) << clash.toStdString();
}

// A list that cannot be read would pass its class off as one where every
// pupil sat the test.
TEST_F(ClassFolderTest, AFolderOrFileThatCannotBeReadFails) {
    EXPECT_THROW(ClassFolder::read(dir.filePath(QStringLiteral("нет"))), IoError);
    QFile damaged(dir.filePath(QStringLiteral("8в.cls")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a class file\n");
    damaged.close();
    try {
        ClassFolder::read(dir.path());
        FAIL() << "a damaged class file was taken";
    } catch (const IoError& e) {
        EXPECT_TRUE(e.message().contains(damaged.fileName())) << e.message().toStdString();
    }
}
