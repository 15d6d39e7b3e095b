#pragma once

#include "common/LineReader.h"
#include "formats/TMyAnswerListKind.h"
#include "formats/TResultTableKind.h"

#include <QString>
#include <QStringView>

// One student's result of one lesson: the header and rows, and every offered
// answer of the lesson's questions.
class TRezultLists {
public:
    TResultTableKind ResultTable;
    TMyAnswerListKind MyAnswerList;

    void Clear();

    // Writes the whole result with fid as line 1. The file is replaced whole
    // or, when writing fails with IoError, left as it was.
    void SaveToFile(const QString& fn, QStringView fid) const;

    // Replaces the whole result by the file's content when its line 1 is
    // exactly fid. A missing file or another id leaves the result empty; a
    // file cut short loads up to the cut; a file that cannot be read raises
    // IoError.
    void LoadFromFile(const QString& fn, QStringView fid);
    // The same from the bytes of a file; false when their line 1 is not fid.
    bool LoadFromBytes(const QByteArray& bytes, QStringView fid);

private:
    bool readAfterId(std::optional<LineReader> in);
};
