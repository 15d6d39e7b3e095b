#include "common/LineReader.h"

#include "common/IntegerText.h"
#include "common/IoError.h"
#include "common/RegularFile.h"

#include <cstring>

LineReader::LineReader(QByteArray bytes)
    : bytes_(std::move(bytes)) {
    // Only the first Ctrl-Z counts; what follows it stays in the buffer but is never reached.
    const auto ctrlZ = bytes_.indexOf('\x1a');
    end_ = ctrlZ < 0 ? bytes_.size() : ctrlZ;
}

std::optional<LineReader> LineReader::openWithId(const QString& path, QStringView fileId,
                                                 Encoding encoding, ReadBound bound) {
    std::optional<QByteArray> bytes = readRegularFile(path, bound);
    if (!bytes)
        return std::nullopt;
    return withId(std::move(*bytes), fileId, encoding);
}

std::optional<LineReader> LineReader::withId(QByteArray bytes, QStringView fileId,
                                             Encoding encoding) {
    LineReader in(std::move(bytes));
    const QByteArrayView line = in.nextLine();
    const QString id = encoding == Encoding::Utf8 ? QString::fromUtf8(line) : ansiToWide(line);
    if (id != fileId)
        return std::nullopt;
    return in;
}

// The view points into bytes_ or withoutCr_, so it must not outlive the reader, and the next call
// may overwrite it.
QByteArrayView LineReader::nextLine() {
    if (atEnd())
        return {};
    const char* start = bytes_.constData() + pos_;
    const char* end = bytes_.constData() + end_;
    const char* p = start;
    int crs = 0;
    while (p < end && *p != '\n')
        crs += *p++ == '\r';
    qsizetype length = p - start;
    // Steps over the LF too; a last line without one leaves pos_ at end_.
    pos_ += p < end ? length + 1 : length;
    if (crs == 0)
        return QByteArrayView(start, length);
    // A CR before the LF belongs to the line end; any other CR is dropped.
    if (crs == 1 && start[length - 1] == '\r')
        return QByteArrayView(start, length - 1);
    // Reached for a CR inside the line or for several: "a\rb\r\n" gives "ab".
    withoutCr_.clear();
    for (const char* c = start; c < p; ++c)
        if (*c != '\r')
            withoutCr_.append(*c);
    return withoutCr_;
}

AnsiString LineReader::readLine() {
    const QByteArrayView line = nextLine();
    return line.isEmpty() ? AnsiString() : line.toByteArray();
}

void LineReader::read(qint32& value) { value = parseInt32(nextLine()); }
