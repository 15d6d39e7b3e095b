#pragma once

#include "catalogue/LessonStats.h"
#include "reports/FigureColumn.h"

// The question table of a lesson's statistics, as the page, the sheet and
// the companion have it: the columns by name, in their order.
namespace StatsQuestions {

enum Column {
    Number,
    Text,
    Versions,
    Answers,
    Facility,
    FacilityLow,
    FacilityHigh,
    Discrimination,
    DiscriminationLow,
    DiscriminationHigh,
    Efficiency,
    AlphaIfDeleted,
    CommonWrong,
    Verdict,
    ColumnCount
};

const FigureColumns<LessonStats::Question>& columns();

} // namespace StatsQuestions

// How many results the statistics are over (which attempts of a pupil
// count, every page says its own way).
const FigureColumns<LessonStats>& statsBasisColumns();
// The figures of the lesson over them, as the summary above the questions
// gives them.
const FigureColumns<LessonStats>& statsFigureColumns();

// An answer given to a question: a row of the answers' sheet.
struct GivenAnswer {
    const LessonStats::Question& question;
    const LessonStats::Response& response;
};
const FigureColumns<GivenAnswer>& statsAnswerColumns();

// An answer as a person reads it: a blank one is "без ответа".
QString answerText(const AnsiString& answer);
