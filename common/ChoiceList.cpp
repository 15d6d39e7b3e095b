/*
 * Keeps a list of texts and a selected index that is either -1 or a valid position after every
 * change. In sorted mode the items stay in the order of compareTextCaseInsensitive, which the
 * binary search in add depends on.
 */
#include "common/ChoiceList.h"

#include "common/TextCollation.h"

#include <algorithm>

QString ChoiceList::item(int index) const {
    return index >= 0 && index < count() ? items_.at(index) : QString();
}

void ChoiceList::clear() {
    items_.clear();
    selected_ = -1;
}

int ChoiceList::add(const QString& text) {
    if (!sorted_) {
        items_.append(text);
        return count() - 1;
    }
    // upper_bound places a text after those equal to it, so equals keep the order they were added
    // in.
    const auto place = std::upper_bound(
        items_.begin(), items_.end(), text,
        [](const QString& a, const QString& b) { return compareTextCaseInsensitive(a, b) < 0; });
    const auto index = int(place - items_.begin());
    items_.insert(index, text);
    // Keeps the same item selected: with index 2 selected, an insertion at 1 moves the selection
    // to 3.
    if (selected_ >= index)
        ++selected_;
    return index;
}

int ChoiceList::indexOf(const QString& text) const {
    for (int i = 0; i < count(); ++i)
        if (compareTextCaseInsensitive(items_.at(i), text) == 0)
            return i;
    return -1;
}

void ChoiceList::setSorted(bool sorted) {
    if (sorted == sorted_)
        return;
    sorted_ = sorted;
    if (!sorted_)
        return;
    std::stable_sort(items_.begin(), items_.end(), [](const QString& a, const QString& b) {
        return compareTextCaseInsensitive(a, b) < 0;
    });
    selected_ = -1;
}

void ChoiceList::setSelectedIndex(int index) {
    selected_ = index >= 0 && index < count() ? index : -1;
}
