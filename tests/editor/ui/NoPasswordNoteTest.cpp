#include "editor/ui/NoPasswordNote.h"

#include "formats/TMyClassTable.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// Pupils are named in the list's order, a pupil without a name by the row
// number; a blank is a password, only nothing is none.
TEST(NoPasswordNote, NamesThePupilsWithoutAPassword) {
    using Pupils = std::vector<std::pair<const char16_t*, const char16_t*>>; // name, password
    const struct {
        const char* what;
        Pupils pupils;
        QString note;
    } cases[] = {
        {"no pupils", {}, ""},
        {"every pupil has one", {{u"Аня", u"a1"}, {u"Боря", u" "}}, ""},
        {"one without", {{u"Аня", u"a1"}, {u"Петров Иван", u""}}, "Без пароля: Петров Иван"},
        {"three without, one unnamed",
         {{u" Иванов Пётр ", u""}, {u"Аня", u"a1"}, {u"Петров Иван", u""}, {u"  ", u""}},
         "Без пароля: Иванов Пётр, Петров Иван, ученик №4"},
        {"more than a few",
         {{u"Аня", u""}, {u"Боря", u""}, {u"Вика", u"v"}, {u"Гена", u""}, {u"Даша", u""}},
         "Учеников без пароля: 4 (Аня, Боря, Гена, …)"},
    };
    for (const auto& c : cases) {
        TMyClassTable table;
        for (const auto& [name, password] : c.pupils)
            table.AddTMyStudentRecFields(wideToAnsi(name), wideToAnsi(password), {}, {}, {}, {}, 0);
        EXPECT_EQ(noPasswordNote(table), c.note) << c.what;
    }
}
