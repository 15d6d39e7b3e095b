#pragma once

#include <QByteArray>
#include <QString>

// ANSI text: 8-bit text in the code page of the testing stations, kept as bytes
// and compared byte for byte.
using AnsiString = QByteArray;

// The code page that result and class files are written in.
inline constexpr char kAnsiCodePageName[] = "windows-1251";

// Empty when this Qt converts the named code page; else the message that it
// cannot, which the programs show at start rather than misread every file.
QString codePageProblem(const char* name = kAnsiCodePageName);

// Whether every character of the text has a place in the code page.
bool fitsAnsiCodePage(QStringView wide);

// A character the code page lacks becomes "?".
AnsiString wideToAnsi(QStringView wide);
QString ansiToWide(QByteArrayView ansi);
