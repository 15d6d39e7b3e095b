#include "catalogue/ResultPoints.h"

#include "common/IoError.h"
#include "common/RegularFile.h"

ResultPoints ResultPoints::of(const TResultTable& table) {
    ResultPoints points;
    for (const TResultRec& row : table.aTResultRec())
        points.add(row.WeightTest, bool(row.Veryty));
    return points;
}

std::optional<TRezultListsKind> readWholeResult(const QString& file) {
    try {
        const std::optional<QByteArray> bytes = readRegularFile(file);
        TRezultListsKind result;
        if (!bytes || !result.LoadFromBytes(*bytes))
            return std::nullopt;
        return result;
    } catch (const IoError&) {
        return std::nullopt;
    }
}
