#include "catalogue/ResultPoints.h"

#include "common/RegularFile.h"

ResultPoints ResultPoints::of(const TResultTable& table) {
    ResultPoints points;
    for (const TResultRec& row : table.aTResultRec())
        points.add(row.WeightTest, bool(row.Veryty));
    return points;
}

std::optional<TRezultListsKind> readWholeResult(const QString& file) {
    // Whatever a file on the share makes the read throw (a file over the
    // bound, memory the parse could not have) leaves that file out; it never
    // ends the reading of the others.
    try {
        const std::optional<QByteArray> bytes = readRegularFile(file, TResultTableKind::WholeBound);
        TRezultListsKind result;
        if (!bytes || !result.LoadFromBytes(*bytes))
            return std::nullopt;
        return result;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
