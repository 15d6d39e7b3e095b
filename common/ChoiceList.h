#pragma once

#include <QStringList>

// The items of a drop-down or list box with its selected index: what the data
// layers fill and the windows bind to their controls.
class ChoiceList {
public:
    int count() const { return int(items_.size()); }
    const QStringList& items() const { return items_; }
    QString item(int index) const;

    // Removes every item; nothing is selected afterwards.
    void clear();
    // Appends, or in sorted mode inserts at its place; returns the index.
    int add(const QString& text);

    // The first item equal to text without regard to letter case, or -1.
    int indexOf(const QString& text) const;

    bool isSorted() const { return sorted_; }
    // Switching sorted mode on sorts the items; the selection is cleared.
    void setSorted(bool sorted);

    int selectedIndex() const { return selected_; }
    // An index outside the items selects nothing.
    void setSelectedIndex(int index);
    QString selectedText() const { return item(selected_); }

private:
    QStringList items_;
    int selected_ = -1;
    bool sorted_ = false;
};
