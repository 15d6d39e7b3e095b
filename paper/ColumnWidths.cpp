/*
 * Splits a table's columns into bands by their least widths, and shares a page's spare width among
 * the columns of a band. No state is kept between calls: bands is asked first, then fitted with
 * the needs of one band's columns. Where the leasts alone exceed the page, fitted returns them
 * unchanged.
 */
#include "paper/ColumnWidths.h"

#include <algorithm>
#include <numeric>

namespace ColumnWidths {

namespace {

qreal leastOf(const QList<Need>& columns, const QList<int>& which) {
    return std::accumulate(which.begin(), which.end(), qreal(0),
                           [&](qreal sum, int col) { return sum + columns[col].least; });
}

// Widens the columns toward their targets with what is spare: those that
// lack less than an equal share get all they lack (a short text its one
// line), the others share the rest by what they lack. Returns what is left
// spare.
qreal widenToward(QList<qreal>& widths, const QList<qreal>& targets, qreal spare) {
    const auto lack = [&](qsizetype col) { return std::max(qreal(0), targets[col] - widths[col]); };
    QList<qsizetype> lacking;
    for (qsizetype col = 0; col < widths.size(); ++col)
        if (lack(col) > 0)
            lacking.append(col);
    // Rising order makes one pass enough: a column that gets all it lacks never lowers the equal
    // share of those after it. With lacks of 2, 10 and 20 and 18 spare, the first takes 2 (its
    // share is 6), the second exceeds its share of 8, and the last two split 16 as about 5.3 and
    // 10.7.
    std::ranges::sort(lacking, [&](qsizetype a, qsizetype b) { return lack(a) < lack(b); });
    qsizetype i = 0;
    for (; i < lacking.size() && lack(lacking[i]) <= spare / qreal(lacking.size() - i); ++i) {
        spare -= lack(lacking[i]);
        widths[lacking[i]] = targets[lacking[i]];
    }
    qreal rest = 0;
    for (qsizetype j = i; j < lacking.size(); ++j)
        rest += lack(lacking[j]);
    if (rest <= 0 || spare <= 0)
        return spare;
    const qreal share = std::min(qreal(1), spare / rest);
    for (qsizetype j = i; j < lacking.size(); ++j)
        widths[lacking[j]] += lack(lacking[j]) * share;
    return spare - rest * share;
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
    // The second call starts from the widths this one leaves, so headers get only what the cells
    // did not need.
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
    // One column that does not fit beside the repeated ones ends the repeating for every band.
    if (!roomBeside)
        heads.clear();
    QList<QList<int>> result;
    QList<int> band = heads;
    qreal used = leastOf(columns, heads);
    for (int col = roomBeside ? repeated : 0; col < count; ++col) {
        // The size test gives each band a column of its own before it may close. On a page of 100
        // with a repeated 30, columns of 40, 30 and 50 make two bands, 30+40+30 and 30+50.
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
