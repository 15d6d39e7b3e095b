#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// What the companion prints: UTF-8 on the standard streams, CSV as RFC 4180
// quotes it, JSON with its keys in the order given.
namespace TextOutput {

void out(const QString& text);
void err(const QString& text);

// One CSV record, ended by CR LF; a field with a comma, a quote or a line
// break is quoted, its quotes doubled.
QString csvRecord(const QStringList& fields);
// The byte-order mark that lets spreadsheets read the file as UTF-8.
inline const QString kCsvStart = QString(QChar(0xFEFF));
// The records of a UTF-8 CSV text, a leading byte-order mark dropped.
QList<QStringList> parseCsv(QString text);

QString jsonString(const QString& text);
// Members already rendered as JSON values, kept in the order given.
using JsonMembers = QList<std::pair<QString, QString>>;
QString jsonObject(const JsonMembers& members);
QString jsonArray(const QStringList& values);

} // namespace TextOutput
