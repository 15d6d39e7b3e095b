#pragma once

#include "catalogue/TermFigures.h"
#include "reports/ReportScope.h"
#include "reports/ReportTable.h"

// The term's figures for people. A file has three sheets under whose data
// they hold (the lesson types among them) and which attempts count: "Классы", a row
// per class and subject; "Параллели", a row per class number and subject;
// "Школа", a row per subject and "Всего". Paper has one table a deputy
// head hands in: a row per class, each parallel after its classes and the
// school last, and under each subject its успеваемость, качество and СОУ.
QList<ReportTable> termReports(const TermFigures& term, const ReportScope& scope);
ReportTable termPaperReport(const TermFigures& term, const ReportScope& scope);
