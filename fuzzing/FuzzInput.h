#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// The readers of the system take file names: each input is written to one
// scratch file of this process, which the reader then reads.
QString inputFile(const uint8_t* data, size_t size, const char* suffix);
