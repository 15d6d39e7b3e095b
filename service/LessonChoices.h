#pragma once

#include "catalogue/TWorkFilesList.h"
#include "common/ChoiceList.h"

#include <optional>
#include <vector>

// The lessons the list's "Урок" filter offers: "Все", then each lesson of
// the chosen subject by its title, in the order of the other filters'
// lists; a title that two of the subject's lessons share is followed by
// its section, "Законы Ньютона (Механика)". None but "Все" while every
// subject is shown: a title tells a lesson only within its subject.
struct LessonChoices {
    // A lesson as its records spell it.
    struct Lesson {
        AnsiString MyTheme;
        AnsiString MySubTheme;
        bool operator==(const Lesson&) const = default;
    };

    ChoiceList list;
    std::vector<Lesson> lessons; // the lesson of each item after "Все"

    // Of the records whose subject is exactly the filter's, as the list's
    // filter passes them; a subject "Все" or empty offers only "Все".
    static LessonChoices of(const TWorkFilesList& catalogue, const AnsiString& subject);

    // The item showing the lesson; 0, "Все", for none or one not offered.
    int indexOf(const std::optional<Lesson>& lesson) const;
    // The item's lesson; none for "Все" and an index outside the list.
    std::optional<Lesson> lessonAt(int index) const;
};
