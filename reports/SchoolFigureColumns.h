#pragma once

#include "catalogue/SchoolFigures.h"
#include "reports/FigureColumn.h"

// The figures of a set of results that every page of figures shows alike:
// the mean mark and the mean percent of the points ("Средний балл",
// "Средний процент баллов")…
const FigureColumns<SchoolFigures>& meanColumns();
// …and the three a school reports, as its reports name them
// ("Успеваемость, %", "Качество, %", "СОУ, %"), none when no result was
// marked 1 to 5.
const FigureColumns<SchoolFigures>& schoolFigureColumns();
