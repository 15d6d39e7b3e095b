#pragma once

#include "catalogue/TWorkFilesRec.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <functional>

// The list of results as a teacher's spreadsheet opens it in columns: fields
// separated by semicolons (a Russian-locale spreadsheet splits on them, and
// shows a comma-separated file as one column), Russian column headers, dates
// as "dd.MM.yyyy HH:mm:ss", UTF-8 text behind a byte-order mark. The
// companion's CSV keeps its machine form (CatalogueFields).
namespace ResultListCsv {

inline constexpr QChar kSeparator = u';';

const QStringList& headers();
// The record's fields in the order of headers().
QStringList of(const TWorkFilesRec& r);
// The byte-order mark, the header row, then the count records that record(i)
// gives.
QString text(int count, const std::function<const TWorkFilesRec&(int)>& record);

} // namespace ResultListCsv
