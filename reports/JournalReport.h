#pragma once

#include "catalogue/Journal.h"
#include "reports/ReportScope.h"
#include "reports/ReportTable.h"

// The journal as a sheet "Журнал" under whose data it holds, which
// attempts count and the class list joined: a row per student with each
// mark a number in a cell of its own (a lesson that a student took several
// times gets a column an attempt, under the lesson's header), "нет" where a
// pupil of the list took no lesson, the student's mean and count; then
// rows of the lessons' means, their school's figures and, with a class
// list, how many of its pupils did not take each. A spreadsheet's mean
// over a lesson's cells is then the lesson's.
ReportTable journalReport(const Journal& journal, const ReportScope& scope = {});
