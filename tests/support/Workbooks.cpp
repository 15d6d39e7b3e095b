#include "tests/support/Workbooks.h"

#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

// Runs the DALVENTA_READ_XLSX program on the workbook and parses the JSON it prints. A non-zero
// exit code fails the test without stopping it, and output that is not a JSON array gives an empty
// array.
QJsonArray workbookSheets(const QString& path) {
    QProcess python;
    python.start(QStringLiteral(DALVENTA_READ_XLSX), {path});
    python.waitForFinished(60000);
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

QJsonArray workbookCell(const QJsonObject& sheet, int row, int column) {
    return sheet[QStringLiteral("rows")].toArray()[row].toArray()[column].toArray();
}
