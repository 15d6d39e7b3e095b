#pragma once

#include "catalogue/ClassComparison.h"
#include "reports/ReportScope.h"
#include "reports/ReportTable.h"

// The comparison of classes as two sheets under whose data they hold and
// which attempts count: "Сравнение классов", a row per class and one for
// all of them with their figures, how many of each mark and, when class
// lists were given, who of each list did not sit it; and "Вопросы
// по классам", a row per question with its facility in each class and in
// all, a class that was not asked it left empty.
ReportTable classesReport(const ClassComparison& comparison, const ReportScope& scope);
ReportTable questionsByClassReport(const ClassComparison& comparison, const ReportScope& scope);
