#pragma once

#include "catalogue/TWorkFilesListKind.h"

#include <functional>
#include <vector>

// The viewer's list of results over the catalogue: which records the filters
// pass, in the order of the last sort, held as their indexes so that a
// school's catalogue is never copied to be shown. After the catalogue
// changes the view is chosen anew; until then a row it no longer has reads
// as an empty record.
class CatalogueView {
public:
    explicit CatalogueView(const TWorkFilesListKind& catalogue)
        : catalogue_(catalogue) {}

    // The catalogue's filter, as SelectComplexMyClassMyClassLiteraMySubjectFIO
    // chooses, in the catalogue's order.
    void select(const AnsiString& MyClass, const AnsiString& MyClassLitera,
                const AnsiString& MySubject, const AnsiString& FIO, double MyDateTime1,
                double MyDateTime2);
    // Keeps of the rows chosen those whose record passes too, in their order.
    void narrow(const std::function<bool(const TWorkFilesRec&)>& passes);
    void clear() { rows_.clear(); }
    // Stable, as the list's own sorts.
    void sort(TWorkFilesList::SortKey key, TWorkFilesList::Order order);

    int Count() const { return int(rows_.size()); }
    // The catalogue indexes of the rows, in their order.
    const std::vector<int>& indexes() const { return rows_; }
    const TWorkFilesRec& record(int row) const;
    // The record's index in the catalogue, or -1.
    int catalogueIndex(int row) const;
    QString GetFN(int row) const { return record(row).FN; }
    // The row showing the file, or -1.
    int rowOf(const QString& fn) const;

private:
    const TWorkFilesListKind& catalogue_;
    std::vector<int> rows_;
};
