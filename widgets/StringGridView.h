#pragma once

#include "common/StringGrid.h"
#include "common/StringGridModel.h"
#include "widgets/GridView.h"

// A grid view over its own StringGrid, for lists filled cell by cell.
class StringGridView : public GridView {
    Q_OBJECT

public:
    explicit StringGridView(QWidget* parent = nullptr);

    StringGrid& grid() { return grid_; }
    StringGridModel& gridModel() { return model_; }

private:
    StringGrid grid_;
    StringGridModel model_;
};
