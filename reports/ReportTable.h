#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// A table for people, made into a workbook sheet, a CSV file or a printed
// page: lines of a label and its values above, then a header row and the
// rows. A cell is empty (an invalid QVariant), a number or a text.
struct ReportTable {
    QString name;              // the sheet's name, the printed title
    QList<QVariantList> above; // lines before the header: a label, then values
    QStringList headers;
    QList<QVariantList> rows;
    // Per column of the rows: how many decimals its numbers show.
    QList<int> decimals;
    // The columns that stay in view beside the rows, as the header row does.
    int frozenColumns = 0;

    // A figure's cell: empty when there is none.
    static QVariant number(const std::optional<double>& value) {
        return value ? QVariant(*value) : QVariant();
    }

    int decimalsOf(qsizetype column) const { return decimals.value(column, 0); }
    // The cell as a person reads it: numbers with their column's decimals.
    QString text(const QVariant& cell, qsizetype column) const;
};
