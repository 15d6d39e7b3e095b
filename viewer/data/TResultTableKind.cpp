/*
 * Reads the header fields from a file; without a reader only the clearing remains.
 */
#include "viewer/data/TResultTableKind.h"

#include "common/LineReader.h"

void TResultTableKind::LoadCFFromFile(const QString& fn) {
    Clear();
    if (auto in = LineReader::openWithId(fn, FileId))
        ReadHeader(*in);
}

void TResultTableKind::ReadHeader(LineReader& in) { in.readFields(headerFields(*this)); }
