#pragma once

#include "common/AnsiCodePage.h"
#include "common/GridFill.h"
#include "common/Messages.h"
#include "common/SharedText.h"

#include <QString>

#include <algorithm>
#include <numeric>
#include <type_traits>
#include <utility>
#include <vector>

// The contract every list of the system follows, written once. A record type
// ends with iidw1 and iidw2 and names its data fields in a static
// dataFields(record) that returns them as a std::tie, in declaration order.
//
// Bad indexes are absorbed silently: setters do nothing, getters give the
// field's default, searches give -1. Operations that only some lists offer
// are protected here; a list publishes them under the system's names.
template <class Rec> class RecordList {
public:
    using Record = Rec;

    int Count() const { return int(records.size()); }

    // A sort's direction; Up is ascending, the smallest at index 0.
    enum class Order { Up, Down };

    qint32 Getiidw1(int num) const { return isValid(num) ? records[size_t(num)].iidw1 : -1; }
    qint32 Getiidw2(int num) const { return isValid(num) ? records[size_t(num)].iidw2 : -1; }
    void Setiidw1(int num, qint32 nval) { set<&Rec::iidw1>(num, nval); }
    void Setiidw2(int num, qint32 nval) { set<&Rec::iidw2>(num, nval); }

    // Room for count more records, so that a reader does not move the array
    // again and again.
    void reserveMore(qsizetype count) { records.reserve(records.size() + size_t(count)); }

protected:
    bool isValid(int num) const { return num >= 0 && num < Count(); }

    void clearRecords() { records.clear(); }

    void add(const Rec& source) {
        records.push_back(source);
        records.back().iidw1 = -1;
    }

    // Readers hand over the records they build instead of copying them.
    void add(Rec&& source) {
        records.push_back(std::move(source));
        records.back().iidw1 = -1;
    }

    // On an empty list it appends whatever num is; else only a valid num
    // inserts, so appending goes through add alone.
    void insert(int num, const Rec& source) {
        if (records.empty()) {
            add(source);
            return;
        }
        if (!isValid(num))
            return;
        auto inserted = records.insert(records.begin() + num, source);
        inserted->iidw1 = -1;
    }

    void del(int num) {
        if (isValid(num))
            records.erase(records.begin() + num);
    }

    void getRecord(int num, Rec& dest) const {
        if (isValid(num))
            dest = records[size_t(num)];
    }

    void setRecord(int num, const Rec& source) {
        if (isValid(num))
            records[size_t(num)] = source;
    }

    template <auto Field> auto get(int num) const {
        using Value = std::remove_cvref_t<decltype(std::declval<Rec>().*Field)>;
        return isValid(num) ? records[size_t(num)].*Field : Value{};
    }

    template <auto Field, class Value> void set(int num, Value&& val) {
        if (isValid(num))
            records[size_t(num)].*Field = std::forward<Value>(val);
    }

    static bool sameData(const Rec& a, const Rec& b) {
        return Rec::dataFields(a) == Rec::dataFields(b);
    }

    int numByRecord(int startnum, const Rec& source) const {
        if (!isValid(startnum))
            return -1;
        return firstFrom(startnum, [&](const Rec& r) { return sameData(r, source); });
    }

    template <auto Field, class Value> int numBy(const Value& val) const {
        return records.empty() ? -1 : numByFrom<Field>(0, val);
    }

    template <auto Field, class Value> int numByFrom(int startnum, const Value& val) const {
        if (!isValid(startnum))
            return -1;
        return firstFrom(startnum, [&](const Rec& r) { return r.*Field == val; });
    }

    // "Up" is toward the top of a shown list, index 0.
    template <auto Field, class Value> int numByFromUp(int startnum, const Value& val) const {
        if (!isValid(startnum))
            return -1;
        for (int i = startnum; i >= 0; --i)
            if (records[size_t(i)].*Field == val)
                return i;
        return -1;
    }

    // Stable, so equal keys keep their order, as the insertion sort by
    // adjacent swaps that the lists were first written with, in n log n.
    // Texts compare by the UTF-16 code units of their wide form.
    template <auto Field> void sortBy(Order order) {
        if (records.size() < 2)
            return;
        std::vector<int> indexes(records.size());
        std::iota(indexes.begin(), indexes.end(), 0);
        sortIndexesBy<Field>(indexes, order);
        std::vector<Rec> sorted;
        sorted.reserve(records.size());
        for (const int index : indexes)
            sorted.push_back(std::move(records[size_t(index)]));
        records = std::move(sorted);
    }

    // Indexes of records put in the order sortBy would give those records.
    template <auto Field> void sortIndexesBy(std::vector<int>& indexes, Order order) const {
        using Key = decltype(sortKey(std::declval<Rec>().*Field));
        std::vector<std::pair<Key, int>> keys;
        keys.reserve(indexes.size());
        for (const int index : indexes)
            keys.emplace_back(sortKey(records[size_t(index)].*Field), index);
        std::stable_sort(keys.begin(), keys.end(), [order](const auto& a, const auto& b) {
            return order == Order::Up ? a.first < b.first : b.first < a.first;
        });
        for (size_t i = 0; i < keys.size(); ++i)
            indexes[i] = keys[i].second;
    }

    // Clears dest with its own Clear, then copies every record that passes
    // into it, each copy's iidw1 naming its index here. Without a dest, the
    // message names the operation and nothing changes.
    template <class List, class Predicate>
    void selectInto(List* dest, Predicate passes, const QString& operation) const {
        if (!dest) {
            Messages::show(QStringLiteral("Error: %1: dest=nil").arg(operation));
            return;
        }
        dest->Clear();
        RecordList& target = *dest;
        for (size_t i = 0; i < records.size(); ++i) {
            if (passes(records[i])) {
                target.add(records[i]);
                target.records.back().iidw1 = int(i);
            }
        }
    }

    void toGrid(StringGrid& sg, std::span<const GridColumn<Rec>> columns) const {
        fillGrid(sg, records, columns);
    }

    std::vector<Rec> records;

private:
    template <class Predicate> int firstFrom(int startnum, Predicate matches) const {
        for (int i = startnum; i < Count(); ++i)
            if (matches(records[size_t(i)]))
                return i;
        return -1;
    }

    template <class T> static T sortKey(const T& value) { return value; }
    static QString sortKey(const AnsiString& ansi) { return ansiToWide(ansi); }
    static QString sortKey(const SharedText& ansi) { return ansiToWide(ansi.text()); }
    static QString sortKey(const SharedWideText& wide) { return wide.text(); }
};
