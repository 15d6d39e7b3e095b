#pragma once

#include <QByteArray>
#include <QString>

// ANSI text: 8-bit text in the code page of the testing stations, kept as bytes
// and compared byte for byte.
using AnsiString = QByteArray;

// The code page that result and class files are written in.
inline constexpr char kAnsiCodePageName[] = "windows-1251";

// A character the code page lacks becomes "?".
AnsiString wideToAnsi(QStringView wide);
QString ansiToWide(QByteArrayView ansi);
