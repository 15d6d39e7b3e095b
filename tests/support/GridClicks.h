#pragma once

class GridView;

// Clicks a grid's cell as the user does; row and column as the grid counts
// them, the header row and the number column being 0. The window is let to
// lay itself out first.
void clickCell(GridView* view, int row, int col = 1);
void doubleClickCell(GridView* view, int row, int col = 1);
