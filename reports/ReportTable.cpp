#include "reports/ReportTable.h"

QString ReportTable::text(const QVariant& cell, qsizetype column) const {
    switch (cell.typeId()) {
    case QMetaType::Double:
        return QString::number(cell.toDouble(), 'f', decimalsOf(column));
    case QMetaType::UnknownType:
        return {};
    default:
        return cell.toString();
    }
}
