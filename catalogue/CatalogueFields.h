#pragma once

#include "catalogue/TWorkFilesListKind.h"

#include <QStringList>

#include <functional>

// A catalogue record as text fields, under the names that exported lists
// carry in their header row, so every export of the catalogue reads alike.
namespace CatalogueFields {

const QStringList& names();
// The record's fields in the order of names(); the date-time in ISO form.
QStringList of(const TWorkFilesRec& r);

// The list as CSV for spreadsheets: the byte-order mark with the header row,
// then a record a row, each handed to write as soon as it is made, so a
// large list need not be held twice as text.
void writeCsv(const TWorkFilesListKind& list, const std::function<void(const QString&)>& write);
// The same for count records that record(i) gives.
void writeCsv(int count, const std::function<const TWorkFilesRec&(int)>& record,
              const std::function<void(const QString&)>& write);

} // namespace CatalogueFields
