#include "catalogue/CatalogueChange.h"

#include <QHash>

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
