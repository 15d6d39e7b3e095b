#pragma once

#include "common/ChoiceList.h"

class QComboBox;

// Puts a filled choice list into a drop-down list; as a change made by the
// program, it raises none of the user's change handlers.
void showChoices(QComboBox* combo, const ChoiceList& choices);
