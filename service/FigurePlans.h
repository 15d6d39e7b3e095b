#pragma once

#include "service/SelectionFollower.h"

// What each page of figures reads for the result selected in the list.
namespace FigurePlans {

// The statistics of its lesson: LessonStats of a LessonName, who of the
// class lists in classesFolder (none: empty) did not sit it told.
SelectionFollower::Plan lessonStats(const ShownCatalogue& shown, int row,
                                    const QString& classesFolder);
// Its lesson class by class: ClassComparison of a LessonName, the same
// told of each class.
SelectionFollower::Plan classComparison(const ShownCatalogue& shown, int row,
                                        const QString& classesFolder);
// Its pupil's card, every result of the pupil counting: PupilCard of a
// PupilCard::Pupil.
SelectionFollower::Plan pupilCard(const ShownCatalogue& shown, int row);

} // namespace FigurePlans
