#pragma once

#include "reports/ReportTable.h"

#include <QString>

// A report written where a teacher asked: a workbook for Excel, or CSV.
namespace ReportFiles {

// CSV for programs (commas, decimal points), or for a spreadsheet of a
// Russian locale (semicolons, decimal commas), which splits on semicolons
// and reads "2,67" as a number.
enum class CsvForm { Machine, Spreadsheet };

// UTF-8 CSV text with a byte-order mark: the title and the lines above the
// header first.
QString csv(const ReportTable& table, CsvForm form = CsvForm::Machine);
// Several tables one after another, a blank line between them.
QString csv(const QList<ReportTable>& tables, CsvForm form = CsvForm::Machine);
// An .xlsx workbook of a sheet a table, named by the tables' names, which
// must differ: numbers as numbers and no formula, the title and the header
// rows bold, the header frozen and repeated on every printed page, the
// columns as wide as their texts, printed fitted to the page's width, in
// landscape when wider than tall. Written whole or not at all: IoError when
// it cannot be, and then the earlier file stays.
void writeXlsx(const QList<ReportTable>& sheets, const QString& path);
void writeXlsx(const ReportTable& table, const QString& path);
// A workbook when the path ends in .xlsx, else CSV; IoError as above.
void write(const QList<ReportTable>& tables, const QString& path, CsvForm form = CsvForm::Machine);
void write(const ReportTable& table, const QString& path, CsvForm form = CsvForm::Machine);

} // namespace ReportFiles
