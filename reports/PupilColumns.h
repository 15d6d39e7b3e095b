#pragma once

#include "catalogue/PupilCard.h"
#include "reports/FigureColumn.h"

// The results table of a pupil's card, as the page, the sheet and the
// companion have it: the columns by name, in their order.
namespace PupilResults {

enum Column { Date, Subject, Theme, Lesson, Retake, Mark, Percent, File, ColumnCount };

const FigureColumns<PupilCard::Result>& columns();

} // namespace PupilResults

// The card's figures per subject, a row a subject, as the page, the sheet
// and the companion have them.
namespace PupilSubjects {

enum Column { Subject, Results, Mark, Percent, Trend, ColumnCount };

const FigureColumns<PupilCard::Subject>& columns();

} // namespace PupilSubjects
