#pragma once

#include <QString>

class QChart;
class QPalette;

// A chart of a page of figures: titled, still, square-cornered, tight in its
// frame, and light or dark as the window, so that its labels read on it.
QChart* newFigureChart(const QString& title, const QPalette& palette);
