#pragma once

#include "catalogue/PupilCard.h"
#include "reports/FigureColumn.h"

// The results table of a pupil's card, as the page, the sheet and the
// companion have it: the columns by name, in their order.
namespace PupilResults {

enum Column { Date, Subject, Theme, Lesson, Mark, Percent, File, ColumnCount };

const FigureColumns<PupilCard::Result>& columns();

} // namespace PupilResults
