#include "common/AnsiCodePage.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(AnsiCodePage, PinsWindows1251Letters) {
    const struct {
        unsigned char byte;
        char16_t unicode;
    } cases[] = {
        {0xA8, u'Ё'}, {0xB8, u'ё'}, {0xC0, u'А'}, {0xDF, u'Я'}, {0xE0, u'а'},
        {0xFF, u'я'}, {0x88, u'€'}, {0xB9, u'№'}, {0x41, u'A'}, {0x5C, u'\\'},
    };
    for (const auto& c : cases) {
        const AnsiString ansi(1, char(c.byte));
        SCOPED_TRACE(int(c.byte));
        EXPECT_EQ(ansiToWide(ansi), QString(QChar(c.unicode)));
        EXPECT_EQ(wideToAnsi(QString(QChar(c.unicode))), ansi);
    }
}

TEST(AnsiCodePage, EveryByteSurvivesTheRoundTrip) {
    AnsiString all;
    for (int b = 1; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(wideToAnsi(ansiToWide(all)), all);
}

TEST(AnsiCodePage, CharacterOutsideTheCodePageBecomesQuestionMark) {
    EXPECT_EQ(wideToAnsi(u"a✓b"), AnsiString("a?b"));
    EXPECT_EQ(wideToAnsi(u"日本"), AnsiString("??"));
    // One character outside the basic plane is one "?", not two.
    EXPECT_EQ(wideToAnsi(QString::fromUtf8("x\U0001F600y")), AnsiString("x?y"));
    EXPECT_EQ(wideToAnsi(QString(QChar(0xD800))), AnsiString("?"));
}

TEST(AnsiCodePage, CyrillicTextRoundTrips) {
    const QString text = QStringLiteral("Ёлкина Анна, 7«Б» — №5");
    EXPECT_EQ(ansiToWide(wideToAnsi(text)), text);
}

TEST(AnsiCodePage, TellsWhatFitsTheCodePage) {
    EXPECT_TRUE(fitsAnsiCodePage(u"Ёлкина Анна, 7«Б» — №5 p1"));
    EXPECT_TRUE(fitsAnsiCodePage(u""));
    for (const char16_t* unfit : {u"pässwörd", u"a✓b", u"日本"})
        EXPECT_FALSE(fitsAnsiCodePage(unfit)) << QString::fromUtf16(unfit).toStdString();
    EXPECT_FALSE(fitsAnsiCodePage(QString::fromUtf8("x\U0001F600y")));
}

// A Qt that cannot convert the code page is told at start, by name, instead
// of misreading every file.
TEST(AnsiCodePage, AMissingCodePageIsNamedAtStart) {
    EXPECT_EQ(codePageProblem(), QString());
    const QString problem = codePageProblem("x-no-such-code-page");
    EXPECT_TRUE(problem.contains(QStringLiteral("x-no-such-code-page"))) << problem.toStdString();
    // A code page of more than one byte a character is no stand-in either.
    EXPECT_FALSE(codePageProblem("UTF-8").isEmpty());
}
