#include "paper/ColumnWidths.h"

#include <algorithm>
#include <numeric>

namespace ColumnWidths {

namespace {

qreal leastOf(const QList<Need>& columns, const QList<int>& which) {
    return std::accumulate(which.begin(), which.end(), qreal(0),
                           [&](qreal sum, int col) { return sum + columns[col].least; });
}

// Widens the columns toward their targets with what is spare, each by its
// share of what all of them lack; returns what is left spare.
qreal widenToward(QList<qreal>& widths, const QList<qreal>& targets, qreal spare) {
    qreal lacking = 0;
    for (qsizetype col = 0; col < widths.size(); ++col)
        lacking += std::max(qreal(0), targets[col] - widths[col]);
    if (lacking <= 0 || spare <= 0)
        return spare;
    const qreal share = std::min(qreal(1), spare / lacking);
    for (qsizetype col = 0; col < widths.size(); ++col)
        widths[col] += std::max(qreal(0), targets[col] - widths[col]) * share;
    return spare - lacking * share;
}

} // namespace

QList<qreal> fitted(const QList<Need>& columns, qreal page) {
    QList<qreal> widths;
    QList<qreal> cells;
    QList<qreal> headers;
    for (const Need& need : columns) {
        widths.append(need.least);
        cells.append(std::max(need.least, need.full));
        headers.append(std::max(need.least, need.header));
    }
    qreal spare = page - std::accumulate(widths.begin(), widths.end(), qreal(0));
    spare = widenToward(widths, cells, spare);
    widenToward(widths, headers, spare);
    return widths;
}

QList<QList<int>> bands(const QList<Need>& columns, int repeated, qreal page) {
    const int count = int(columns.size());
    repeated = std::clamp(repeated, 0, count);
    QList<int> heads(repeated);
    std::iota(heads.begin(), heads.end(), 0);
    QList<int> all(count);
    std::iota(all.begin(), all.end(), 0);
    if (leastOf(columns, all) <= page)
        return {all};
    const qreal headsWidth = leastOf(columns, heads);
    const bool roomBeside =
        std::all_of(columns.begin() + repeated, columns.end(),
                    [&](const Need& n) { return headsWidth + n.least <= page; });
    if (!roomBeside)
        heads.clear();
    QList<QList<int>> result;
    QList<int> band = heads;
    qreal used = leastOf(columns, heads);
    for (int col = roomBeside ? repeated : 0; col < count; ++col) {
        if (band.size() > heads.size() && used + columns[col].least > page) {
            result.append(band);
            band = heads;
            used = leastOf(columns, heads);
        }
        band.append(col);
        used += columns[col].least;
    }
    result.append(band);
    return result;
}

} // namespace ColumnWidths
