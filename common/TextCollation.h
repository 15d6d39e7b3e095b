#pragma once

#include <QString>

// The locale-aware, case-insensitive text order of choice lists: Cyrillic and
// Latin alphabetically, letter case ignored.
int compareTextCaseInsensitive(const QString& a, const QString& b);
