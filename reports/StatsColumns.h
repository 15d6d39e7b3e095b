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

// Who of the class lists did not sit the lesson, and the classes counted
// that have no list: lines of their own, there only when lists were given.
const FigureColumns<LessonStats>& statsAbsenceColumns();
// A pupil as the figures of several classes name one: "Авдеев Лев (8А)".
QString pupilWithClass(const Absentees::Pupil& pupil);

// The answers given to a question, as the page's pane of answers, the
// sheet "Ответы" and the companion's responses have them: the columns by
// name, in their order.
namespace StatsResponses {

enum Column {
    Answer,
    Count,
    Share,
    Right,
    MeanRest,
    Discrimination,
    DiscriminationLow,
    DiscriminationHigh,
    Pupils,
    ColumnCount
};

const FigureColumns<LessonStats::Response>& columns();

} // namespace StatsResponses

// An answer given to a question: a row of the answers' sheet, the
// question's number and text before the answer's columns.
struct GivenAnswer {
    const LessonStats::Question& question;
    const LessonStats::Response& response;
};
const FigureColumns<GivenAnswer>& statsAnswerColumns();

// Why each question has its verdict: a row of the table under the
// questions.
const FigureColumns<LessonStats::Question>& statsVerdictColumns();
