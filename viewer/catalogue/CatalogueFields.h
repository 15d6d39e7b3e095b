#pragma once

#include "viewer/catalogue/TWorkFilesRec.h"

#include <QStringList>

// A catalogue record as text fields, under the names that exported lists
// carry in their header row, so every export of the catalogue reads alike.
namespace CatalogueFields {

const QStringList& names();
// The record's fields in the order of names(); the date-time in ISO form.
QStringList of(const TWorkFilesRec& r);

} // namespace CatalogueFields
