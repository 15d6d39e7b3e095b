#pragma once

#include "catalogue/PupilCard.h"
#include "reports/ReportScope.h"
#include "reports/ReportTable.h"

#include <optional>

// Whose the card is: the pupil's class and name, within the subject and
// dates of the scope.
ReportScope pupilScope(const PupilCard::Pupil& pupil, ReportScope within = {});

// The card as a sheet "Ученик": whose data it holds, the mean mark, the
// mean percent and the trend above, then a row a result, oldest first.
ReportTable pupilReport(const PupilCard& card, const ReportScope& scope);
// The card's figures per subject as a sheet "По предметам": whose data it
// holds above, then a row a subject.
ReportTable pupilSubjectsReport(const PupilCard& card, const ReportScope& scope);
// The sheets of the card in their order, for files and print alike: the
// results, then the subjects.
QList<ReportTable> pupilReports(const PupilCard& card, const ReportScope& scope);

// "+3.2 п. за тест", "−0.75 п. за тест", "0 п. за тест": the decimals the
// trend has; "—" when there is none.
QString trendText(std::optional<double> trend);
