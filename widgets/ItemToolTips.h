#pragma once

class QAbstractItemView;

// The tool-tips of a view's cells and headers show the model's text as
// written, never as HTML.
namespace ItemToolTips {

void install(QAbstractItemView* view);

} // namespace ItemToolTips
