/*
 * Compares and sorts texts by one shared Russian collator that ignores letter case. Direct
 * comparison and sort keys come from the same instance, so both give the same order. The list
 * function drops exact repeats, sorts positions by precomputed keys, then keeps the first of each
 * equal run.
 */
#include "common/TextCollation.h"

#include <QCollator>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

const QCollator& collator() {
    static const QCollator instance = [] {
        QCollator c(QLocale(QLocale::Russian, QLocale::Russia));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return instance;
}

} // namespace

int compareTextCaseInsensitive(const QString& a, const QString& b) {
    return collator().compare(a, b);
}

QCollatorSortKey sortKeyCaseInsensitive(const QString& text) { return collator().sortKey(text); }

QStringList distinctSortedCaseInsensitive(const QStringList& valuesInOrder) {
    QStringList distinct;
    QSet<QString> seen;
    for (const QString& value : valuesInOrder)
        if (!seen.contains(value)) {
            seen.insert(value);
            distinct.append(value);
        }

    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(distinct.size()));
    for (const QString& value : distinct)
        keys.push_back(sortKeyCaseInsensitive(value));
    std::vector<qsizetype> order(size_t(distinct.size()));
    std::iota(order.begin(), order.end(), 0);
    // Stable: of values held equal, the one met first leads its group.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return keys[size_t(a)].compare(keys[size_t(b)]) < 0;
    });

    QStringList sorted;
    // Equal keys now stand side by side, so a look at the previous one is enough: б, А, а, б is
    // first cut to б, А, а, then ordered А, а, б, and А, б is returned.
    for (size_t i = 0; i < order.size(); ++i)
        if (i == 0 || keys[size_t(order[i - 1])].compare(keys[size_t(order[i])]) != 0)
            sorted.append(distinct.at(order[i]));
    return sorted;
}
