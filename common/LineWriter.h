#pragma once

#include "common/AnsiCodePage.h"

#include <QByteArray>
#include <QString>

#include <tuple>

// Writes the line files of the system: one value per line, each ended by
// CR LF, and as the last line the number of lines before it. The file is
// written whole or not at all.
class LineWriter {
public:
    // A CR or LF inside a value would end its line early and shift every later
    // line on reading, so it is written as a blank.
    void write(const AnsiString& value);
    void write(QStringView wide) { write(wideToAnsi(wide)); }
    void write(qint32 value);
    void write(bool value);

    // Writes one line from each field of a std::tie, in order.
    template <class... Fields> void writeFields(const std::tuple<Fields&...>& fields) {
        std::apply([this](const auto&... field) { (this->write(field), ...); }, fields);
    }

    int lineCount() const { return lineCount_; }

    // Adds the line-count trailer and replaces the file at path with the
    // lines; IoError when that fails, and then the earlier file stays whole.
    void saveWithLineCount(const QString& path);
    // The same without the trailer, for plain lists of lines.
    void save(const QString& path) const;

private:
    void endLine();

    QByteArray bytes_;
    int lineCount_ = 0;
};
