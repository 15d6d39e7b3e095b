/*
 * Keeps the rows shown as catalogue indexes: select fills them, narrow and sort rework them in
 * place, and the readers turn a row into an index and then into a record.
 */
#include "catalogue/CatalogueView.h"

void CatalogueView::select(const AnsiString& MyClass, const AnsiString& MyClassLitera,
                           const AnsiString& MySubject, const AnsiString& FIO, double MyDateTime1,
                           double MyDateTime2) {
    rows_ =
        catalogue_.IndexesComplex(MyClass, MyClassLitera, MySubject, FIO, MyDateTime1, MyDateTime2);
}

void CatalogueView::narrow(const std::function<bool(const TWorkFilesRec&)>& passes) {
    const auto& records = catalogue_.aTWorkFilesRec();
    // The index is used unchecked here, so narrow has to run before the catalogue shrinks.
    std::erase_if(rows_, [&](int index) { return !passes(records[size_t(index)]); });
}

void CatalogueView::sort(TWorkFilesList::SortKey key, TWorkFilesList::Order order) {
    catalogue_.SortIndexes(rows_, key, order);
}

int CatalogueView::catalogueIndex(int row) const {
    if (row < 0 || row >= Count())
        return -1;
    const int index = rows_[size_t(row)];
    // With rows 0 and 4 chosen and the catalogue since cut to 3 records, row 1 gives -1.
    return index < catalogue_.Count() ? index : -1;
}

const TWorkFilesRec& CatalogueView::record(int row) const {
    // Static, since the reference returned must outlive the call.
    static const TWorkFilesRec none;
    const int index = catalogueIndex(row);
    return index < 0 ? none : catalogue_.aTWorkFilesRec()[size_t(index)];
}

int CatalogueView::rowOf(const QString& fn) const {
    for (int row = 0; row < Count(); ++row)
        if (record(row).FN == fn)
            return row;
    return -1;
}
