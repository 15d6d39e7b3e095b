/*
 * Refills a drop-down list from a choice list while its signals are blocked.
 */
#include "widgets/ChoiceCombo.h"

#include <QComboBox>
#include <QSignalBlocker>

void showChoices(QComboBox* combo, const ChoiceList& choices) {
    // Its destructor restores the earlier signal state on return.
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItems(choices.items());
    combo->setCurrentIndex(choices.selectedIndex());
}
