/*
 * Makes a read-only table widget and fills it from a report's table. create sets the look once,
 * and fill may then be called again with another table, since it clears the old items and headers
 * first. bold changes items that fill has made, so it comes after fill and has to be repeated
 * after the next one.
 */
#include "viewer/ui/ReportTableWidget.h"

#include "widgets/ItemToolTips.h"
#include "widgets/Named.h"

#include <QHeaderView>
#include <QTableWidget>

QTableWidget* ReportTableWidget::create(QWidget* parent, const char* name) {
    auto* table = named(new QTableWidget(parent), name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    // Headers wrap over three lines: the figures' columns are as narrow as
    // their numbers, and the page has room for every one of them.
    table->horizontalHeader()->setDefaultAlignment(
        Qt::Alignment(int(Qt::AlignCenter) | int(Qt::TextWordWrap)));
    table->horizontalHeader()->setMinimumHeight(3 * table->fontMetrics().height() + 6);
    table->setWordWrap(false);
    ItemToolTips::install(table);
    return table;
}

void ReportTableWidget::fill(QTableWidget* widget, const ReportTable& table) {
    widget->clear();
    widget->setColumnCount(int(table.headers.size()));
    widget->setHorizontalHeaderLabels(table.headers);
    widget->setRowCount(int(table.rows.size()));
    for (qsizetype row = 0; row < table.rows.size(); ++row)
        for (qsizetype column = 0; column < table.rows[row].size(); ++column) {
            const QVariant& cell = table.rows[row][column];
            auto* item = new QTableWidgetItem(table.text(cell, row, column));
            // Goes by the type of the stored value, not by its text: a number kept as a string
            // stays on the left and gets a tool-tip.
            if (cell.typeId() != QMetaType::QString)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            else
                item->setToolTip(item->text()); // a long question is cut in its cell
            // The widget owns the item from here on. A row shorter than the headers leaves cells
            // without an item, which the width loop below and bold check for.
            widget->setItem(int(row), int(column), item);
        }
    // As wide as the cells and a header's longest word, not its whole text.
    constexpr int kPadding = 16;
    const QFontMetrics metrics = widget->fontMetrics();
    for (int column = 0; column < widget->columnCount(); ++column) {
        // If the header's longest word takes 50 pixels and the widest cell 30, the column gets 50
        // + 16 = 66.
        int widest = 0;
        for (const QString& word : table.headers[column].split(u' '))
            widest = std::max(widest, metrics.horizontalAdvance(word));
        for (int row = 0; row < widget->rowCount(); ++row)
            if (const QTableWidgetItem* item = widget->item(row, column))
                widest = std::max(widest, metrics.horizontalAdvance(item->text()));
        widget->setColumnWidth(column, widest + kPadding);
    }
    // There may be fewer tool-tips than headers, or none, but not more: past the last column there
    // is no header item to set one on.
    for (qsizetype i = 0; i < table.toolTips.size(); ++i)
        widget->horizontalHeaderItem(int(i))->setToolTip(table.toolTips[i]);
}

void ReportTableWidget::bold(QTableWidget* widget, int row) {
    for (int column = 0; column < widget->columnCount(); ++column)
        if (QTableWidgetItem* item = widget->item(row, column)) {
            // font() returns a copy, so the change has to be set back on the item.
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
}
