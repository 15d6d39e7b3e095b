#pragma once

#include <QByteArrayView>
#include <QStringView>
#include <QtGlobal>

// Reads a signed 32-bit integer the way the testing stations' platform does:
// leading blanks, an optional sign, then decimal digits or, after "$", "x" or
// "0x" (either case), hexadecimal ones. Anything else, an empty text and an
// overflow give 0.
qint32 parseInt32(QByteArrayView text);
qint32 parseInt32(QStringView text);
