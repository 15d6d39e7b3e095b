#pragma once

#include <QString>

#include <functional>

// A text as a column too narrow for it shows it: whole when it fits the
// room; else its longest run of whole words that fits with "…" after it,
// the spaces and separating punctuation before the cut dropped; else, when
// not even its first word fits, as many of its characters as fit, then "…".
// A word is never cut while a shorter run of whole words would do. widthOf
// measures a text as it is drawn.
QString elideAtWord(const QString& text, int room,
                    const std::function<int(const QString&)>& widthOf);
