/*
 * Draws an item's cell through the style, with its text first shortened at a word's end. paint and
 * shownText each fill their own copy of the option, so the caller's stays unchanged.
 */
#include "widgets/WordElideDelegate.h"

#include "common/WordElision.h"
#include "widgets/CellText.h"

#include <QApplication>
#include <QStyle>

void WordElideDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // Must follow initStyleOption, which sets the full text.
    cell.text = shownText(option, index);
    // One line: a wrapped title would show whichever of its lines the row
    // has room for.
    cell.features &= ~QStyleOptionViewItem::WrapText;
    const QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
}

QString WordElideDelegate::shownText(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // Measured in the cell's own font, which initStyleOption may have taken from the model.
    return elideAtWord(cell.text, CellText::room(cell.widget, cell.rect),
                       [&cell](const QString& text) { return CellText::width(cell.font, text); });
}
