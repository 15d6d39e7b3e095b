#pragma once

#include "catalogue/ClassComparison.h"
#include "reports/FigureColumn.h"

// A class's (or all classes') row of the comparison: its name, how many
// results count, its figures and how many of each mark 5 to 1.
const FigureColumns<ClassComparison::Group>& compareClassColumns();

// What every table of a comparison's questions starts with: the
// question's number and text.
const FigureColumns<ClassComparison::Question>& compareQuestionColumns();
// A question's facility in a group of classes, under the group's name.
FigureColumn<ClassComparison::Question> facilityColumn(const ClassComparison::Group& group);
