#pragma once

#include "catalogue/Journal.h"
#include "reports/FigureColumn.h"

// A lesson of a journal: a column of its rows of figures under the
// students.
struct JournalLesson {
    const Journal& journal;
    int lesson;
};

// The figures of each lesson, as the companion's JSON gives them: the
// mean mark, the school's figures and how many pupils of the class list
// did not take it (none without a list).
const FigureColumns<JournalLesson>& journalLessonColumns();
// Those the journal shows in rows under the students: "Не сдавали" only
// with a class list.
const FigureColumns<JournalLesson>& journalBottomRows(const Journal& journal);
