/*
 * Puts the fuzzer's input in a temporary file for readers that take a path; the process id keeps
 * parallel fuzzers apart.
 */
#include "fuzzing/FuzzInput.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

QString inputFile(const uint8_t* data, size_t size, const char* suffix) {
    const QString path = QDir::temp().filePath(
        QStringLiteral("dalventa-fuzz-%1%2").arg(getpid()).arg(QLatin1String(suffix)));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    return path;
}
