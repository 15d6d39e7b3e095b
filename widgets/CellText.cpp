/*
 * Measures a cell's room and a text's width in pixels, so that the two can be compared.
 */
#include "widgets/CellText.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QRect>
#include <QStyle>
#include <QWidget>

#include <cmath>

int CellText::room(const QWidget* view, const QRect& cell) {
    const QStyle* style = view ? view->style() : QApplication::style();
    // Taken off at both sides: a style margin of 2 makes 3, leaving 94 of a 100-pixel cell.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return cell.width() - 2 * margin;
}

int CellText::width(const QFont& font, const QString& text) {
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}
