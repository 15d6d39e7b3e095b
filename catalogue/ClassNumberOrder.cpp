/*
 * Sorts its own copy, so "10", "", "8" come back as "8", "10", "".
 */
#include "catalogue/ClassNumberOrder.h"

#include <algorithm>

QStringList inClassNumberOrder(QStringList numbers) {
    std::stable_sort(numbers.begin(), numbers.end(), [](const QString& a, const QString& b) {
        return classNumberOrder(a) < classNumberOrder(b);
    });
    return numbers;
}
