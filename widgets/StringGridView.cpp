/*
 * Connects the view to a model over its own grid.
 */
#include "widgets/StringGridView.h"

StringGridView::StringGridView(QWidget* parent)
    : GridView(parent)
    , model_(grid_) {
    setGridModel(&model_);
}
