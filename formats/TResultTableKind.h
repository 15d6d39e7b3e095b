#pragma once

#include "common/RegularFile.h"
#include "formats/TResultTable.h"

#include <QStringView>

class LineReader;

class TResultTableKind : public TResultTable {
public:
    // Line 1 of every result file.
    static constexpr QStringView FileId = u"ft_rezlst";
    // What reads of a result may take. A real header is a few hundred bytes
    // and a whole result some hundred kilobytes: room to spare, and a bound
    // on what a file put on the share can make a reader hold. Parsed, a
    // result takes up to some fifteen times its bytes (a record for every
    // fourteen short lines), and several are read at once.
    static constexpr ReadBound HeaderBound{.lines = 15, .bytes = kFirstLinesBytes};
    static constexpr ReadBound WholeBound{.lines = -1, .bytes = 8 * 1024 * 1024};

    void GetTResultRec(int num, TResultRec& dest) const { getRecord(num, dest); }

    // Reads lines 2 to 15 of a result file into the header and nothing after
    // them. A missing file or another file id leaves the table empty; a file
    // that cannot be read raises IoError, one whose header lines are longer
    // than HeaderBound FileTooLarge.
    void LoadCFFromFile(const QString& fn);
    void LoadCFFromBytes(const QByteArray& bytes);

    // Reads the 14 header lines that follow the file id.
    void ReadHeader(LineReader& in);
};
