#pragma once

#include "reports/ReportTable.h"

#include <QString>

// A report written where a teacher asked: a workbook for Excel, or CSV.
namespace ReportFiles {

// UTF-8 CSV text with a byte-order mark, the lines above the header first.
QString csv(const ReportTable& table);
// The table as an HTML page, for print; a picture, when named, shows
// between the lines above and the table (the name of an image resource).
QString html(const ReportTable& table, const QString& picture = {});
// An .xlsx workbook of one sheet: numbers as numbers, the header row bold
// and frozen, the columns as wide as their texts. Written whole or not at
// all: IoError when it cannot be, and then the earlier file stays.
void writeXlsx(const ReportTable& table, const QString& path);
// A workbook when the path ends in .xlsx, else CSV; IoError as above.
void write(const ReportTable& table, const QString& path);

} // namespace ReportFiles
