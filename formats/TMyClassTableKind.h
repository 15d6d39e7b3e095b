#pragma once

#include "formats/TMyClassTable.h"

// The class table with the file id of class files.
class TMyClassTableKind : public TMyClassTable {
public:
    static constexpr QStringView FileId = u"cls";

    void SaveToFile(const QString& fn) const { TMyClassTable::SaveToFile(fn, FileId); }
    void LoadFromFile(const QString& fn) { TMyClassTable::LoadFromFile(fn, FileId); }
    void LoadCFFromFile(const QString& fn) { TMyClassTable::LoadCFFromFile(fn, FileId); }
};
