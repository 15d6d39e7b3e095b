#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// CSV text as RFC 4180 quotes it, for spreadsheets. Fields are separated by
// commas, or by semicolons where a spreadsheet of a Russian locale reads the
// file: it splits on those. A text a spreadsheet would take for a formula
// (one that begins with "=", "+", "-", "@", a tab or a carriage return, and
// is no number) is written behind a single quote, so that a pupil's name or
// answer never runs as one.
namespace CsvText {

// One record, ended by CR LF; a field with the separator, a quote or a line
// break, or one made safe from being a formula, is quoted, its quotes
// doubled.
QString record(const QStringList& fields, QChar separator = u',');
// The byte-order mark that lets spreadsheets read the file as UTF-8.
inline const QString kStart = QString(QChar(0xFEFF));
// The records of a UTF-8 CSV text, a leading byte-order mark dropped.
QList<QStringList> parse(QString text, QChar separator = u',');

} // namespace CsvText
