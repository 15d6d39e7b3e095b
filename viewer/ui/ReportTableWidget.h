#pragma once

#include "reports/ReportTable.h"

class QTableWidget;
class QWidget;

// A report's table shown as a page shows it: read-only rows, headers that
// wrap, each column as wide as its cells and its header's longest word.
namespace ReportTableWidget {

QTableWidget* create(QWidget* parent, const char* name);
// The table's cells as the report reads them, numbers to the right, with
// the headers' tool-tips.
void fill(QTableWidget* widget, const ReportTable& table);
void bold(QTableWidget* widget, int row);

} // namespace ReportTableWidget
