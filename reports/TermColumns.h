#pragma once

#include "catalogue/TermFigures.h"
#include "reports/FigureColumn.h"

// The rows of the term's figures: what names the row, then how many
// lessons, pupils and results it is over, the mean mark, the school
// figures, and the pupils listed and the lessons they missed.
namespace TermColumns {

using Row = TermFigures::Row;

// "Класс", "Предмет", then the figures.
const FigureColumns<Row>& classes();
// "Параллель", "Предмет", then the figures.
const FigureColumns<Row>& parallels();
// "Предмет", then the figures.
const FigureColumns<Row>& school();
// The figures alone.
const FigureColumns<Row>& figures();

} // namespace TermColumns
