#pragma once

#include "common/AnsiCodePage.h"

#include <QString>

// Texts as people type and spell them alike: letter case ignored and "ё"
// taken for "е". The companion's filters and the lessons of the figures
// compare texts so, so that what a filter finds is what is counted.
namespace FoldedText {

QString of(const QString& text);
// Whether a record's text, made wide, is the one that a folded text names:
// a text the code page cannot hold matches none, rather than one with "?"
// in its place.
bool matches(const AnsiString& value, const QString& folded);

} // namespace FoldedText
