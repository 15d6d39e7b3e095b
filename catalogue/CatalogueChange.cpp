#include "catalogue/CatalogueChange.h"

#include <QHash>
#include <QSet>

CatalogueChange CatalogueChange::between(const TWorkFilesList& before,
                                         const TWorkFilesList& after) {
    QHash<QString, const TWorkFilesRec*> earlier;
    earlier.reserve(before.Count());
    for (const TWorkFilesRec& r : before.aTWorkFilesRec())
        earlier.insert(r.FN, &r);
    CatalogueChange change;
    change.same = before.Count() == after.Count();
    for (const TWorkFilesRec& r : after.aTWorkFilesRec()) {
        const TWorkFilesRec* was = earlier.value(r.FN);
        if (!was)
            ++change.arrived;
        else if (TWorkFilesRec::dataFields(*was) == TWorkFilesRec::dataFields(r))
            continue;
        change.same = false;
    }
    return change;
}

void CatalogueChange::keepMissing(TWorkFilesList& partial, const TWorkFilesList& before) {
    QSet<QString> read;
    read.reserve(partial.Count());
    for (const TWorkFilesRec& r : partial.aTWorkFilesRec())
        read.insert(r.FN);
    for (const TWorkFilesRec& r : before.aTWorkFilesRec())
        if (!read.contains(r.FN))
            partial.AddTWorkFilesRec(r);
}
