#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// CSV text as RFC 4180 quotes it, for spreadsheets.
namespace CsvText {

// One record, ended by CR LF; a field with a comma, a quote or a line break
// is quoted, its quotes doubled.
QString record(const QStringList& fields);
// The byte-order mark that lets spreadsheets read the file as UTF-8.
inline const QString kStart = QString(QChar(0xFEFF));
// The records of a UTF-8 CSV text, a leading byte-order mark dropped.
QList<QStringList> parse(QString text);

} // namespace CsvText
