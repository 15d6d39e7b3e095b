#pragma once

#include "catalogue/Journal.h"
#include "reports/ReportTable.h"

// The journal as a sheet "Журнал": a row per student with the marks of each
// lesson (one mark a number, several a text), the student's mean and count,
// and a last row of the lessons' means.
ReportTable journalReport(const Journal& journal);
