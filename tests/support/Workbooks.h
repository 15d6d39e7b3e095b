#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// A workbook read back as openpyxl reads it: per sheet its "name", "freeze"
// (the frozen cell), "rows", "bold" (cells) and "widths" (by column letter).
QJsonArray workbookSheets(const QString& path);
// A cell of a sheet as [value, Python type name]; rows and columns from 0.
QJsonArray workbookCell(const QJsonObject& sheet, int row, int column);
