#include "common/WordElision.h"

#include <gtest/gtest.h>

// A character a unit wide, so that each case's room reads as characters.
TEST(WordElision, CutsAfterTheLastWholeWordThatFits) {
    const auto units = [](const QString& text) { return int(text.size()); };
    const struct {
        const char* text;
        int room;
        const char* shown;
    } cases[] = {
        {"Законы Ньютона и их применение", 30, "Законы Ньютона и их применение"},
        {"Законы Ньютона и их применение", 29, "Законы Ньютона и их…"},
        {"Законы Ньютона и их применение", 16, "Законы Ньютона…"}, // "и…" would not fit
        {"Законы Ньютона и их применение", 15, "Законы Ньютона…"},
        {"Законы Ньютона и их применение", 14, "Законы…"},
        // Not even the first word fits: what the room has of it.
        {"Законы Ньютона и их применение", 6, "Закон…"},
        {"Законы Ньютона и их применение", 1, "…"},
        {"Законы Ньютона и их применение", 0, "…"},
        // What only joined the next words goes with them.
        {"Сила, масса и ускорение", 12, "Сила, масса…"},
        {"Сила, масса и ускорение", 11, "Сила…"},
        {"Механика — движение тел", 12, "Механика…"},
        {"Часть 1. Основы", 12, "Часть 1…"},
        // A bracket closed stays.
        {"Тема (часть 1) и повторение", 16, "Тема (часть 1)…"},
        {"Два  пробела  подряд", 13, "Два  пробела…"},
        // A letter outside the basic plane is two units: never half of one.
        {"𝔸𝔹𝔺 слово", 4, "𝔸…"},
        {"", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(elideAtWord(QString::fromUtf8(c.text), c.room, units), QString::fromUtf8(c.shown))
            << c.text << " in " << c.room;
}
