#pragma once

#include "common/LineReader.h"
#include "common/RecordList.h"

#include <algorithm>
#include <tuple>
#include <utility>

// Reads a count, then up to that many blocks of lines, each into a fresh
// record handed to addRecord; a block that the end of the file cuts short is
// still added, with its missing fields at their defaults. The count is never
// checked against the rest of the file, and never reserves more records than
// the file can hold.
template <class Rec, class AddRecord>
void readCountedBlocks(LineReader& in, RecordList<Rec>& list, AddRecord addRecord) {
    qint32 count = 0;
    in.read(count);
    constexpr auto linesPerBlock =
        qsizetype(std::tuple_size_v<decltype(Rec::dataFields(std::declval<Rec&>()))>);
    // Every line takes at least one byte.
    list.reserveMore(std::clamp<qsizetype>(count, 0, in.bytesLeft() / linesPerBlock + 1));
    for (qint32 i = 0; i < count && !in.atEnd(); ++i) {
        Rec record;
        in.readFields(Rec::dataFields(record));
        addRecord(std::move(record));
    }
}
