#pragma once

#include "common/GridModel.h"

#include <QTableView>

// The platform's grid as a table view: rows are selected whole and counted
// as the grid counts them, the header row being row 0. The model is set
// once, by whoever owns it. A reset of the model keeps the columns' widths
// (when it has as many columns) and the selected row's number where it can.
class GridView : public QTableView {
    Q_OBJECT

public:
    explicit GridView(QWidget* parent = nullptr);

    void setGridModel(GridModel* model);

    // Shows what a fill wrote: rows, widths, visibility. The selected row
    // keeps its number while that row still exists; else the last row is
    // selected.
    void refresh();
    // From now on, a refresh fits each column to its header and its cells,
    // none wider than widest pixels, instead of the grid's own widths.
    void setColumnsFittedToContents(int widest) { widestFitted_ = widest; }
    // Selects the row and scrolls it to where the selected row stood on
    // screen before the model's last reset, so that a list that changes
    // under the user keeps still with them.
    void setRowKeepingPlace(int row);

    // The selected row and column as the grid counts them; row 1 until the
    // user or the program chooses another.
    int row() const { return row_; }
    int col() const { return model_->gridCol(std::max(column_, 0)); }
    void setRow(int row);
    // Makes the cell at the grid's column and row the current one.
    void setCell(int col, int row);
    // The first row in view, as the grid counts them, and scrolling it to
    // the top: a list that changes under the user keeps still with them.
    int topRow() const;
    void setTopRow(int row);

signals:
    // The user moved the selection with the keys, or clicked a row: once a
    // click, on its release, also on the row already selected.
    void rowSelected(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showRow();
    void fitColumns();
    int columnWidthWanted(int col) const;
    void rememberLayout();
    void showReset();
    void paintCorner(QWidget* corner);

    GridModel* model_ = nullptr;
    QWidget* corner_ = nullptr;
    int widestFitted_ = 0; // 0: the grid's own widths
    int row_ = 1;
    int column_ = 0;     // in the model's columns
    QList<int> widths_;  // before the model's last reset
    int rowFromTop_ = 0; // the selected row's place on screen, then
    bool showing_ = false;
    // A mouse button is down on the rows: the row it chose is raised on
    // release, not when the press made it current.
    bool pressed_ = false;
    int pressedRow_ = 0;
};
