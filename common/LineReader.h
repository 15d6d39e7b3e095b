#pragma once

#include "common/AnsiCodePage.h"
#include "common/RegularFile.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <tuple>

// Reads the line files of the system: one value per line, lines ended by LF
// with an optional CR before it. A CR anywhere else is dropped, a Ctrl-Z byte
// ends the file, and a read past the end gives the value's default.
class LineReader {
public:
    explicit LineReader(QByteArray bytes);

    // How the bytes of a line become text: the code page of result and class
    // files, or the UTF-8 of lesson files.
    enum class Encoding { Ansi, Utf8 };

    // The reader past line 1 when the file exists and its line 1 is exactly
    // fileId; nothing for a missing file or another id, which the loaders
    // pass over in silence. The file is read at once and closed again, as
    // far as the bound says (readRegularFile); IoError when it is there but
    // cannot be opened or read, FileTooLarge past the bound.
    static std::optional<LineReader> openWithId(const QString& path, QStringView fileId,
                                                Encoding encoding = Encoding::Ansi,
                                                ReadBound bound = {});
    // The same over bytes already read.
    static std::optional<LineReader> withId(QByteArray bytes, QStringView fileId,
                                            Encoding encoding = Encoding::Ansi);

    bool atEnd() const { return pos_ >= end_; }
    qsizetype bytesLeft() const { return end_ - pos_; }

    AnsiString readLine();
    void read(AnsiString& value) { value = readLine(); }
    void read(QString& value) { value = ansiToWide(nextLine()); }
    void read(qint32& value);
    void read(bool& value) { value = nextLine() == "true"; }

    // Reads one line into each field of a std::tie, in order.
    template <class... Fields> void readFields(std::tuple<Fields&...> fields) {
        std::apply([this](auto&... field) { (this->read(field), ...); }, fields);
    }

private:
    QByteArrayView nextLine();

    QByteArray bytes_;
    qsizetype pos_ = 0;
    qsizetype end_ = 0;
    QByteArray withoutCr_;
};
