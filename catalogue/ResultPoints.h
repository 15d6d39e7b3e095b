#pragma once

#include "formats/TRezultListsKind.h"

#include <QString>

#include <optional>

// The points of a result: the weights of its rows answered right against
// the weights of all its rows.
struct ResultPoints {
    qint64 score = 0;
    qint64 weights = 0;

    void add(qint32 weight, bool right) {
        weights += weight;
        if (right)
            score += weight;
    }
    // 100 × score / weights; none when the result has no points.
    std::optional<double> percent() const {
        return weights != 0 ? std::optional(100.0 * double(score) / double(weights)) : std::nullopt;
    }

    static ResultPoints of(const TResultTable& table);
};

// The result in the file, read whole; none when the file is missing, cannot
// be read, is larger than a result may be, or holds no result.
std::optional<TRezultListsKind> readWholeResult(const QString& file);
