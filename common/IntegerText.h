#pragma once

#include <QByteArrayView>
#include <QStringView>
#include <QtGlobal>

#include <optional>

// Reads a signed 32-bit integer the way the testing stations' platform does:
// leading blanks, an optional sign, then decimal digits or, after "$", "x" or
// "0x" (either case), hexadecimal ones. Anything else, an empty text and an
// overflow give 0.
qint32 parseInt32(QByteArrayView text);
qint32 parseInt32(QStringView text);

// The same rules, telling a text that is no integer from a 0.
std::optional<qint32> tryParseInt32(QByteArrayView text);
std::optional<qint32> tryParseInt32(QStringView text);
