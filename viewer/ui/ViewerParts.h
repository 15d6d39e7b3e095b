#pragma once

#include <QString>

class QLabel;
class QWidget;
class StringGridView;

// Parts that the list of results and the result pane make alike.
namespace ViewerParts {

QLabel* label(const char* name, const QString& text, QWidget* parent, bool bold = false);
// A read-only grid of the viewer's cell size, hidden until it has rows.
StringGridView* resultGrid(const char* name, QWidget* parent);

} // namespace ViewerParts
