#pragma once

#include <QString>

// How the text of an answer is laid out for the answer kinds that carry a
// number with its unit (kinds 2 and 3) or a pair of texts (kind 6). No text
// makes them fail: a missing separator gives the defined default.

// Kind 3, "12,5 см": the text before the first comma; "0" without a comma.
QString GetWholePartDecFrac(const QString& text);
// Kind 3: what stands strictly between the first comma and the first blank,
// when the blank comes after the comma with something between; else "0".
QString GetFracPartDecFrac(const QString& text);
// Kinds 2 and 3: everything after the first blank of the trimmed text.
QString GetUnitFromText(const QString& text);
// Kind 2, "42 шт": the number before the first blank of the trimmed text; 0
// when it is no whole number.
qint32 GetNumberFromTextInt(const QString& text);
// Kind 6: the texts before and after the first form feed; both empty
// without one.
QString GetLeftFromTextMC(const QString& text);
QString GetRightFromTextMC(const QString& text);
