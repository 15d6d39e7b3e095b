#pragma once

#include <QList>
#include <QtGlobal>

// How wide each column of a printed table is, and which columns share a
// band of pages: arithmetic over measured widths, so that the rule is
// tested without a printer. Widths are in any one unit and include the
// cell's padding.
namespace ColumnWidths {

// What a column's texts need.
struct Need {
    qreal least = 0;  // its longest word; its widest cell where cells do not wrap
    qreal full = 0;   // its widest cell on one line
    qreal header = 0; // its header on one line
};

// The columns' widths within a page of the given width, each at least its
// least: what is left goes first to the columns whose cells would wrap,
// toward their widest cell, then to the headers, toward one line each: a
// column that lacks less than an equal share gets what it lacks, the
// others share the rest by what they lack. The table is never wider than
// the page when the leasts fit.
QList<qreal> fitted(const QList<Need>& columns, qreal page);

// The columns of each band, as a spreadsheet prints a table wider than its
// paper: the first `repeated` columns (the names) on every band, then as
// many of the others, in their order, as fit beside them at their least.
// One band when every column fits; every column in exactly one band but
// the repeated ones; repeated columns too wide to leave room for another
// are not repeated.
QList<QList<int>> bands(const QList<Need>& columns, int repeated, qreal page);

} // namespace ColumnWidths
