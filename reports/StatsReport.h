#pragma once

#include "catalogue/LessonName.h"
#include "catalogue/LessonStats.h"
#include "reports/ReportScope.h"
#include "reports/ReportTable.h"

// The results the statistics are of: the lesson, within the class, pupil
// and dates of the scope.
ReportScope lessonScope(const LessonName& lesson, ReportScope within = {});

// The statistics as a sheet "Статистика": whose data it holds, which
// attempts count and how many results, the summary figures, the marks and,
// when class lists were given, who of them did not sit it above, then the questions, hardest first
// or in the order given, each figure a number of its own (a range two).
ReportTable statsReport(const LessonStats& stats, const ReportScope& scope);
ReportTable statsReport(const LessonStats& stats, const ReportScope& scope,
                        const std::vector<LessonStats::Question>& questions);
// Every answer given, as a sheet "Ответы": a row per distinct answer of
// each question, questions in the statistics' order, with the pupils who
// gave it, so a teacher sees who needs help on what.
ReportTable responsesReport(const LessonStats& stats, const ReportScope& scope);
// Why each question has its verdict, as a sheet "Выводы": its number, the
// verdict and the numbers behind it, the questions in the order given.
ReportTable verdictsReport(const LessonStats& stats, const ReportScope& scope,
                           const std::vector<LessonStats::Question>& questions);
// The sheets of the statistics in their order, for files and print alike:
// the questions in the order given, why each has its verdict, then, when
// asked, every answer.
QList<ReportTable> statsReports(const LessonStats& stats, const ReportScope& scope,
                                const std::vector<LessonStats::Question>& questions,
                                bool withAnswers);
