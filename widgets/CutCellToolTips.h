#pragma once

class QAbstractItemView;

// A cell whose text its column cuts shows the whole text as a tool-tip; a
// cell shown whole shows none.
namespace CutCellToolTips {

void install(QAbstractItemView* view);

} // namespace CutCellToolTips
