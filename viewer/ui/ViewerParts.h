#pragma once

#include <QString>

class GridView;
class QLabel;
class QWidget;

// Parts that the list of results and the result pane make alike.
namespace ViewerParts {

// The "№" column of the viewer's grids.
constexpr int kNumberColumnWidth = 48;

QLabel* label(const char* name, const QString& text, QWidget* parent, bool bold = false);
// A hint shows as a tooltip and in the status bar's first panel.
void setHint(QWidget* widget, const QString& hint);
// Names a read-only grid, gives it the viewer's cell size and hides it until
// it has rows.
void styleResultGrid(GridView* view, const char* name);

} // namespace ViewerParts
