#pragma once

#include <array>
#include <cstddef>
#include <tuple>

// Fields named once: a record keeps its fields' names in a table beside its
// dataFields() tie, in the same order, and whoever writes the fields out under
// names (JSON, CSV) takes both from there.
//
// Calls visit(name, field) for each field of the tie, in order.
template <std::size_t N, class Tie, class Visit>
void forEachNamed(const std::array<const char*, N>& names, const Tie& fields, Visit&& visit) {
    static_assert(std::tuple_size_v<Tie> == N, "a name for every field, and no more");
    std::size_t i = 0;
    std::apply([&](const auto&... field) { (visit(names[i++], field), ...); }, fields);
}

// The same over a record's own dataFields() and fieldNames.
template <class Rec, class Visit> void forEachField(const Rec& record, Visit&& visit) {
    forEachNamed(Rec::fieldNames, Rec::dataFields(record), visit);
}
