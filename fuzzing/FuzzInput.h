#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// The fuzzer's input as the bytes of a file, not copied, so that a read past
// its end is caught.
inline QByteArray inputBytes(const uint8_t* data, size_t size) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}
