/*
 * Checks a list of choices that finds items without regard to letter case, can keep itself in
 * alphabetical order and has at most one item selected. Each test fills its own list and reads
 * back positions, where -1 stands for not found or nothing selected.
 */
#include "common/ChoiceList.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(ChoiceList, SearchIgnoresLetterCaseButNothingElse) {
    ChoiceList cb;
    cb.add(QStringLiteral("Иванов"));
    cb.add(QStringLiteral("Ёлкин"));
    EXPECT_EQ(cb.indexOf(QStringLiteral("иВАНОВ")), 0);
    EXPECT_EQ(cb.indexOf(QStringLiteral("ёлкин")), 1);
    // "е" and "ё" are different letters here, and a trailing blank counts as well.
    EXPECT_EQ(cb.indexOf(QStringLiteral("елкин")), -1);
    EXPECT_EQ(cb.indexOf(QStringLiteral("Иванов ")), -1);
}

TEST(ChoiceList, SortedModeOrdersAlphabeticallyWithoutRegardToCase) {
    ChoiceList cb;
    for (const char* item : {"яблоко", "Банан", "apple", "Zebra", "арбуз", "ёж", "Ель"})
        cb.add(QString::fromUtf8(item));
    cb.setSelectedIndex(2);
    cb.setSorted(true);
    // The Russian collation puts the Cyrillic script ahead of the Latin one.
    EXPECT_EQ(cb.items(),
              QStringList({QStringLiteral("арбуз"), QStringLiteral("Банан"), QStringLiteral("ёж"),
                           QStringLiteral("Ель"), QStringLiteral("яблоко"), QStringLiteral("apple"),
                           QStringLiteral("Zebra")}));
    // Sorting drops the selection: index 2 was "apple" and would now point at "ёж".
    EXPECT_EQ(cb.selectedIndex(), -1);

    // In sorted mode add() returns the place the item went to, here between "Банан" and "ёж".
    EXPECT_EQ(cb.add(QStringLiteral("Вишня")), 2);
    EXPECT_EQ(cb.item(2), QStringLiteral("Вишня"));
}

TEST(ChoiceList, SelectionStaysInsideTheItems) {
    ChoiceList cb;
    cb.add(QStringLiteral("Все"));
    cb.setSelectedIndex(0);
    EXPECT_EQ(cb.selectedText(), QStringLiteral("Все"));
    // With one item only index 0 is valid; a higher one clears the selection instead of keeping
    // the old.
    cb.setSelectedIndex(1);
    EXPECT_EQ(cb.selectedIndex(), -1);
    EXPECT_EQ(cb.selectedText(), QString());
    cb.setSelectedIndex(0);
    cb.clear();
    EXPECT_EQ(cb.count(), 0);
    EXPECT_EQ(cb.selectedIndex(), -1);
}
