#pragma once

#include "common/ChoiceList.h"
#include "common/LineReader.h"
#include "common/RecordList.h"
#include "common/StringGrid.h"
#include "formats/TMyStudentRec.h"

#include <QStringView>

// One school class: its number, its letter and its students, read from and
// written to a class file.
class TMyClassTable : public RecordList<TMyStudentRec> {
public:
    // A class of some dozens of pupils takes kilobytes; a file far larger is
    // none of ours, and is not read into memory.
    static constexpr ReadBound FileBound{.lines = -1, .bytes = 16 * 1024 * 1024};
    AnsiString MyClass;
    AnsiString MyClassLitera;

    // Empties the students and the class and letter.
    void Clear();

    const std::vector<TMyStudentRec>& aTMyStudentRec() const { return records; }

    void AddTMyStudentRec(const TMyStudentRec& source) { add(source); }
    void AddTMyStudentRecFields(const AnsiString& MyName, const AnsiString& MyPassword,
                                const QString& StudentDir, const QString& MyPhotoFN,
                                const AnsiString& Reserv1, const AnsiString& Reserv2,
                                qint32 Reserv3);
    void InsertTMyStudentRec(int num, const TMyStudentRec& source) { insert(num, source); }
    void InsertTMyStudentRecFields(int num, const AnsiString& MyName, const AnsiString& MyPassword,
                                   const QString& StudentDir, const QString& MyPhotoFN,
                                   const AnsiString& Reserv1, const AnsiString& Reserv2,
                                   qint32 Reserv3);
    void Del(int num) { del(num); }

    void GetTMyStudentRec(int num, TMyStudentRec& dest) const { getRecord(num, dest); }
    void SetTMyStudentRec(int num, const TMyStudentRec& source) { setRecord(num, source); }

    AnsiString GetMyName(int num) const { return get<&TMyStudentRec::MyName>(num); }
    AnsiString GetMyPassword(int num) const { return get<&TMyStudentRec::MyPassword>(num); }
    QString GetStudentDir(int num) const { return get<&TMyStudentRec::StudentDir>(num); }
    QString GetMyPhotoFN(int num) const { return get<&TMyStudentRec::MyPhotoFN>(num); }
    AnsiString GetReserv1(int num) const { return get<&TMyStudentRec::Reserv1>(num); }
    AnsiString GetReserv2(int num) const { return get<&TMyStudentRec::Reserv2>(num); }
    qint32 GetReserv3(int num) const { return get<&TMyStudentRec::Reserv3>(num); }

    void SetMyName(int num, const AnsiString& val) { set<&TMyStudentRec::MyName>(num, val); }
    void SetMyPassword(int num, const AnsiString& val) {
        set<&TMyStudentRec::MyPassword>(num, val);
    }
    void SetStudentDir(int num, const QString& val) { set<&TMyStudentRec::StudentDir>(num, val); }
    void SetMyPhotoFN(int num, const QString& val) { set<&TMyStudentRec::MyPhotoFN>(num, val); }
    void SetReserv1(int num, const AnsiString& val) { set<&TMyStudentRec::Reserv1>(num, val); }
    void SetReserv2(int num, const AnsiString& val) { set<&TMyStudentRec::Reserv2>(num, val); }
    void SetReserv3(int num, qint32 val) { set<&TMyStudentRec::Reserv3>(num, val); }

    int GetNumByTMyStudentRec(int startnum, const TMyStudentRec& source) const {
        return numByRecord(startnum, source);
    }

    // Name, password and personal folder; photo and reserves are not shown.
    void ToSG(StringGrid& sg) const;
    // Column 1 is the name, 2 the password, 3 the folder; nothing else is stored.
    void EditSG(int ACol, int ARow, const QString& Value);

    // The students' names, each once without regard to letter case, the first
    // one selected; the combo box form sorts them.
    void MyNameToLB(ChoiceList* lb) const;
    void MyNameToCB(ChoiceList* cb) const;

    // Result codes of MonitFile.
    static constexpr qint32 kWholeFile = 0;
    static constexpr qint32 kWrongLineCount = -10;
    static constexpr qint32 kWrongId = -20;
    static constexpr qint32 kNoFile = -100;

    // Writes the class file with fid as line 1, whole or not at all.
    void SaveToFile(const QString& fn, QStringView fid) const;
    // Checks a file without touching the table: its id and its line count.
    static qint32 MonitFile(const QString& fn, QStringView fid);
    static qint32 MonitBytes(const QByteArray& bytes, QStringView fid);
    // Replaces the table by the file's content when its line 1 is exactly fid;
    // a missing file or another id leaves it empty.
    void LoadFromFile(const QString& fn, QStringView fid);
    void LoadFromBytes(const QByteArray& bytes, QStringView fid);
    // The same for the class and letter alone.
    void LoadCFFromFile(const QString& fn, QStringView fid);
    void LoadCFFromBytes(const QByteArray& bytes, QStringView fid);

private:
    void readAfterId(std::optional<LineReader> in);
    void readHeaderAfterId(std::optional<LineReader> in);
    bool reportMissing(const ChoiceList* list, const char* operation, const char* argument) const;
    void namesInto(ChoiceList& list) const;
};
