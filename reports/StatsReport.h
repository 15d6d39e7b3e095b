#pragma once

#include "catalogue/LessonStats.h"
#include "reports/ReportScope.h"
#include "reports/ReportTable.h"

// The lesson the statistics are of.
struct LessonName {
    QString subject;
    QString theme;
    QString lesson;
};

// The results the statistics are of: the lesson, within the class, pupil
// and dates of the scope.
ReportScope lessonScope(const LessonName& lesson, ReportScope within = {});

// The statistics as a sheet "Статистика": whose data it holds and the
// summary figures above, then the questions, hardest first or in the order
// given.
ReportTable statsReport(const LessonStats& stats, const ReportScope& scope);
ReportTable statsReport(const LessonStats& stats, const ReportScope& scope,
                        const std::vector<LessonStats::Question>& questions);

// The question table's headers, as the page and the sheet show them.
const QStringList& statsQuestionHeaders();
// A question's common wrong answer with how often it was given: "y (2)".
QString commonWrongText(const LessonStats::Question& question);
