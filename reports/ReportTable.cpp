/*
 * Lays out group headers and single cells as text, and adds the line of unread files above the
 * table.
 */
#include "reports/ReportTable.h"

QStringList ReportTable::groupRow() const {
    QStringList row;
    for (const Group& group : groups) {
        row.append(group.text);
        // A span of 3 gives the text and two empty strings.
        for (int i = 1; i < group.span; ++i)
            row.append(QString());
    }
    return row;
}

QString ReportTable::text(const QVariant& cell, qsizetype row, qsizetype column) const {
    switch (cell.typeId()) {
    case QMetaType::Double:
        // An integer cell is not a Double and falls to the default, so it shows no decimals
        // whatever its column asks.
        return QString::number(cell.toDouble(), 'f', decimalsOf(row, column));
    case QMetaType::UnknownType:
        return {};
    default:
        return cell.toString();
    }
}

void ReportTable::addUnreadable(const QStringList& files) {
    if (files.isEmpty())
        return;
    QVariantList line{QStringLiteral("Не прочитаны")};
    for (const QString& file : files)
        line.append(file);
    above.append(line);
}
