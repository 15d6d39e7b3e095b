/*
 * Collects lines in memory and hands them to writeWholeFile() in one piece; each write() finishes
 * through endLine(), which keeps lineCount_ in step with the lines held.
 */
#include "common/LineWriter.h"

#include "common/RegularFile.h"

void LineWriter::write(const AnsiString& value) {
    const qsizetype start = bytes_.size();
    bytes_.append(value);
    // Starts at the new value, since the CR LF of earlier lines must stay.
    for (qsizetype i = start; i < bytes_.size(); ++i)
        if (bytes_[i] == '\r' || bytes_[i] == '\n')
            bytes_[i] = ' ';
    endLine();
}

void LineWriter::write(qint32 value) {
    bytes_.append(QByteArray::number(value));
    endLine();
}

void LineWriter::write(bool value) {
    bytes_.append(value ? "true" : "false");
    endLine();
}

void LineWriter::endLine() {
    bytes_.append("\r\n");
    ++lineCount_;
}

void LineWriter::saveWithLineCount(const QString& path) {
    // The trailer goes on a copy, so saving again after three lines still ends in 3.
    QByteArray content = bytes_;
    content.append(QByteArray::number(lineCount_)).append("\r\n");
    writeWholeFile(path, content);
}

void LineWriter::save(const QString& path) const { writeWholeFile(path, bytes_); }
