/*
 * Builds an empty chart whose theme follows the window's brightness.
 */
#include "viewer/ui/FigureChart.h"

#include <QChart>
#include <QPalette>

QChart* newFigureChart(const QString& title, const QPalette& palette) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    // Lightness runs from 0 to 255, so a window at 40 gets the dark theme and one at 240 keeps the
    // default.
    if (palette.color(QPalette::Window).lightness() < 128)
        chart->setTheme(QChart::ChartThemeDark);
    return chart;
}
