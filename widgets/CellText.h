#pragma once

#include <QString>

class QFont;
class QRect;
class QWidget;

// How much of a cell its text may take, as the view's style draws it, and
// how much a text takes: whether a cell is cut, and where, is decided by
// the same measure wherever it is asked.
namespace CellText {

// The cell less the margins the style leaves beside an item's text.
int room(const QWidget* view, const QRect& cell);
// The text's width in the font, rounded up: a text of this width or less
// is drawn whole.
int width(const QFont& font, const QString& text);

} // namespace CellText
