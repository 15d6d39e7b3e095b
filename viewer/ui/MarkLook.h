#pragma once

#include "catalogue/AttemptChoice.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

// How the journal shows marks: a tint of each cell by its mark, and the
// legend that says what the tints mean.
namespace MarkLook {

// Half-transparent, so that the cell's text reads on a light theme and on a
// dark one alike; none for a cell without a mark.
std::optional<QColor> tint(int mark);
// Of the marks a cell shows, oldest first, the one that tints it: the only
// one when a single attempt is chosen, the latest when all are shown.
std::optional<int> tintingMark(const QList<int>& shown);
// The legend as rich text: a swatch of each tint, painted on the background,
// what "нет" means, and which mark tints a cell under the attempts chosen.
QString legendHtml(Attempts attempts, const QColor& background);

} // namespace MarkLook
