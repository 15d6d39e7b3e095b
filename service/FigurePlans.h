#pragma once

#include "service/SelectionFollower.h"

// What each page of figures reads for the result selected in the list.
namespace FigurePlans {

// The statistics of its lesson: LessonStats of a LessonName.
SelectionFollower::Plan lessonStats(const ShownCatalogue& shown, int row);
// Its lesson class by class: ClassComparison of a LessonName.
SelectionFollower::Plan classComparison(const ShownCatalogue& shown, int row);
// Its pupil's card, every result of the pupil counting: PupilCard of a
// PupilCard::Pupil.
SelectionFollower::Plan pupilCard(const ShownCatalogue& shown, int row);

} // namespace FigurePlans
