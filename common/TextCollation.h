#pragma once

#include <QCollatorSortKey>
#include <QString>
#include <QStringList>

// The locale-aware, case-insensitive text order of choice lists: letters
// alphabetically within each script, letter case ignored.
int compareTextCaseInsensitive(const QString& a, const QString& b);
// The key of that order for a text: many texts sort quicker by their keys.
QCollatorSortKey sortKeyCaseInsensitive(const QString& text);

// One value of each group that this order holds equal, the first one met,
// sorted ascending; in n log n, for lists of any length.
QStringList distinctSortedCaseInsensitive(const QStringList& valuesInOrder);
