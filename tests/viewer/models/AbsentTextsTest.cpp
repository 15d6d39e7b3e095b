/*
 * Checks the text that AbsentTexts makes of an Absentees value, covering both the line and its
 * tool-tip. The helpers build classes of year 8 with a class list or without one. A table of cases
 * then compares the whole line, and looks in the tool-tip for the names.
 */
#include "viewer/ui/AbsentTexts.h"

#include "catalogue/Absentees.h"

#include <gtest/gtest.h>

namespace {

AnsiString a(const char16_t* text) { return wideToAnsi(QStringView(text)); }

// The size of the class list, 25 by default, is separate from the names absent, so an empty absent
// means that nobody on the list is missing.
Absentees::Class listed(const char16_t* letter, std::initializer_list<const char16_t*> absent,
                        int listed = 25) {
    Absentees::Class c{"8", a(letter), listed, {}};
    for (const char16_t* name : absent)
        c.absent.push_back(a(name));
    return c;
}

// nullopt marks a class without a list, which differs from a list with nobody absent.
Absentees::Class unlisted(const char16_t* letter) { return {"8", a(letter), std::nullopt, {}}; }

} // namespace

// The line over the figures: how many, a few by name with the class, the
// classes without a list after; every name in the tool-tip.
TEST(AbsentTexts, SayHowManyAndWhoAndWhichClassesHaveNoList) {
    // Zero and a dash are different answers: "0" when a list exists and nobody is missing, "—"
    // when no class has a list to count from. In the last case 3 + 4 = 7 are absent; the line
    // names five and ends with the other 2.
    const struct {
        const char* what;
        std::vector<Absentees::Class> classes;
        QString line;
    } cases[] = {
        {"one absent", {listed(u"В", {u"Мартынов Илья"})}, "Не сдавали: 1 — Мартынов Илья (8В)"},
        {"nobody absent", {listed(u"В", {})}, "Не сдавали: 0"},
        {"a class without a list",
         {unlisted(u"А"), listed(u"В", {u"Мартынов Илья"}), unlisted(u"Б")},
         "Не сдавали: 1 — Мартынов Илья (8В)    Нет списка класса: 8А, 8Б"},
        {"no class with a list", {unlisted(u"А")}, "Не сдавали: —    Нет списка класса: 8А"},
        {"more than a line holds",
         {listed(u"А", {u"А1", u"А2", u"А3"}), listed(u"Б", {u"Б1", u"Б2", u"Б3", u"Б4"})},
         "Не сдавали: 7 — А1 (8А), А2 (8А), А3 (8А), Б1 (8Б), Б2 (8Б) и ещё 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Absentees absentees;
        absentees.listsRead = true;
        absentees.classes = c.classes;
        const AbsentTexts texts = AbsentTexts::of(absentees);
        EXPECT_EQ(texts.line, c.line);
        // Goes through all the absent pupils, so the two that the line leaves out in the last case
        // must still be in the tool-tip.
        for (const Absentees::Pupil& pupil : absentees.absent())
            EXPECT_TRUE(texts.toolTip.contains(ansiToWide(pupil.FIO)));
        EXPECT_TRUE(texts.toolTip.contains(QStringLiteral("списков классов")));
    }
    // No lists read: nothing said, as before there were lists.
    Absentees none;
    // listsRead keeps its default here; the same unlisted class gave a line above, where the flag
    // was set.
    none.classes = {unlisted(u"А")};
    EXPECT_TRUE(AbsentTexts::of(none).line.isEmpty());
}
