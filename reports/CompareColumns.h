#pragma once

#include "catalogue/ClassComparison.h"
#include "reports/FigureColumn.h"

// A class's (or all classes') row of the comparison: its name, how many
// results count, its figures and how many of each mark 5 to 1.
const FigureColumns<ClassComparison::Group>& compareClassColumns();

// Who of a class's list did not sit the lesson: how many pupils its list
// has and how many of them, and who, did not sit it; none for a class
// without a list. The classes together sum the classes that have one.
// Columns of their own, there only when lists were given.
const FigureColumns<ClassComparison::Group>& compareAbsenceColumns();

// What every table of a comparison's questions starts with: the
// question's number and text.
const FigureColumns<ClassComparison::Question>& compareQuestionColumns();
// A question's facility in a group of classes, under the group's name.
FigureColumn<ClassComparison::Question> facilityColumn(const ClassComparison::Group& group);
