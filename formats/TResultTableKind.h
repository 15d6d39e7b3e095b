#pragma once

#include "formats/TResultTable.h"

#include <QStringView>

class LineReader;

class TResultTableKind : public TResultTable {
public:
    // Line 1 of every result file.
    static constexpr QStringView FileId = u"ft_rezlst";

    void GetTResultRec(int num, TResultRec& dest) const { getRecord(num, dest); }

    // Reads lines 2 to 15 of a result file into the header and nothing after
    // them. A missing file or another file id leaves the table empty; a file
    // that cannot be read raises IoError.
    void LoadCFFromFile(const QString& fn);
    void LoadCFFromBytes(const QByteArray& bytes);

    // Reads the 14 header lines that follow the file id.
    void ReadHeader(LineReader& in);
};
