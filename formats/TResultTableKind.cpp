#include "formats/TResultTableKind.h"

#include "common/LineReader.h"

void TResultTableKind::LoadCFFromFile(const QString& fn) {
    Clear();
    // The id and the 14 header lines: the rows are never read.
    if (auto in = LineReader::openWithId(fn, FileId, LineReader::Encoding::Ansi, HeaderBound))
        ReadHeader(*in);
}

void TResultTableKind::LoadCFFromBytes(const QByteArray& bytes) {
    Clear();
    if (auto in = LineReader::withId(bytes, FileId))
        ReadHeader(*in);
}

void TResultTableKind::ReadHeader(LineReader& in) { in.readFields(headerFields(*this)); }
