#pragma once

#include "catalogue/Journal.h"
#include "reports/ReportScope.h"
#include "reports/ReportTable.h"

// The journal as a sheet "Журнал" under whose data it holds: a row per
// student with each mark a number in a cell of its own (a lesson that a
// student took several times gets a column an attempt, under the lesson's
// header), the student's mean and count, and a last row of the lessons'
// means. A spreadsheet's mean over a lesson's cells is then the lesson's.
ReportTable journalReport(const Journal& journal, const ReportScope& scope = {});
