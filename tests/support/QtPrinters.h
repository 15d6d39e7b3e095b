#pragma once

#include <QByteArray>
#include <QString>

#include <ostream>

// Readable test failures: Qt strings print as UTF-8 text, byte arrays as
// escaped bytes.
void PrintTo(const QString& text, std::ostream* os);
void PrintTo(const QByteArray& bytes, std::ostream* os);
