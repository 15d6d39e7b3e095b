#pragma once

#include "catalogue/LessonStats.h"
#include "reports/ReportTable.h"

// The lesson the statistics are of.
struct LessonName {
    QString subject;
    QString theme;
    QString lesson;
};

// The statistics as a sheet "Статистика": the lesson and the summary
// figures above, then the questions, hardest first or in the order given.
ReportTable statsReport(const LessonStats& stats, const LessonName& lesson);
ReportTable statsReport(const LessonStats& stats, const LessonName& lesson,
                        const std::vector<LessonStats::Question>& questions);

// The question table's headers, as the page and the sheet show them.
const QStringList& statsQuestionHeaders();
// A question's common wrong answer with how often it was given: "y (2)".
QString commonWrongText(const LessonStats::Question& question);
