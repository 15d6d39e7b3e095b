#pragma once

#include "common/LineReader.h"
#include "common/RecordList.h"
#include "common/StringGrid.h"
#include "formats/TRecTest.h"

#include <QStringView>

// A lesson: its header and its questions. Lesson files are written outside
// the system; only their header is ever read here.
class TMyTestList : public RecordList<TRecTest> {
public:
    AnsiString MyClass;
    AnsiString MySubject;
    AnsiString MyTheme;
    AnsiString MySubTheme;
    AnsiString MyScript;
    qint32 MyLessonType = 0;
    AnsiString AuthorPassword; // as the lesson file holds it; never shown
    AnsiString AuthorLesson;
    qint32 iSecondForAll = 0;
    AnsiString sComment;
    qint32 iRezervField1 = 0;
    qint32 iRezervField2 = 0;
    AnsiString sRezervString;

    // The header fields in the order of lines 2 to 14 of a lesson file.
    static auto headerFields(auto& t) {
        return std::tie(t.MyClass, t.MySubject, t.MyTheme, t.MySubTheme, t.MyScript, t.MyLessonType,
                        t.AuthorPassword, t.AuthorLesson, t.iSecondForAll, t.sComment,
                        t.iRezervField1, t.iRezervField2, t.sRezervString);
    }

    // Empties the header as well as the questions.
    void Clear();

    // Reads the header of a lesson file, whose lines are UTF-8, when its line
    // 1 is exactly fid. The questions stay empty in every case; a missing
    // file or another id leaves everything empty; a file that cannot be read
    // raises IoError.
    void LoadCFFromFile(const QString& fn, QStringView fid);
    void LoadCFFromBytes(const QByteArray& bytes, QStringView fid);

    const std::vector<TRecTest>& aTRecTest() const { return records; }

    void AddTRecTest(const TRecTest& source) { add(source); }
    void AddTRecTestFields(qint32 ID, qint32 MyTestType, const AnsiString& Text,
                           const QString& TestImageFN, const QString& TestSoundFN,
                           const QString& TestMovieFN, qint32 AnswersType, qint32 WeightTest,
                           qint32 SecondsTO, const AnsiString& MyScript);
    void InsertTRecTest(int num, const TRecTest& source) { insert(num, source); }
    void InsertTRecTestFields(int num, qint32 ID, qint32 MyTestType, const AnsiString& Text,
                              const QString& TestImageFN, const QString& TestSoundFN,
                              const QString& TestMovieFN, qint32 AnswersType, qint32 WeightTest,
                              qint32 SecondsTO, const AnsiString& MyScript);
    void Del(int num) { del(num); }

    void GetTRecTest(int num, TRecTest& dest) const { getRecord(num, dest); }
    void SetTRecTest(int num, const TRecTest& source) { setRecord(num, source); }

    qint32 GetID(int num) const { return get<&TRecTest::ID>(num); }
    qint32 GetMyTestType(int num) const { return get<&TRecTest::MyTestType>(num); }
    AnsiString GetText(int num) const { return get<&TRecTest::Text>(num); }
    QString GetTestImageFN(int num) const { return get<&TRecTest::TestImageFN>(num); }
    QString GetTestSoundFN(int num) const { return get<&TRecTest::TestSoundFN>(num); }
    QString GetTestMovieFN(int num) const { return get<&TRecTest::TestMovieFN>(num); }
    qint32 GetAnswersType(int num) const { return get<&TRecTest::AnswersType>(num); }
    qint32 GetWeightTest(int num) const { return get<&TRecTest::WeightTest>(num); }
    qint32 GetSecondsTO(int num) const { return get<&TRecTest::SecondsTO>(num); }
    AnsiString GetMyScript(int num) const { return get<&TRecTest::MyScript>(num); }

    void SetID(int num, qint32 val) { set<&TRecTest::ID>(num, val); }
    void SetMyTestType(int num, qint32 val) { set<&TRecTest::MyTestType>(num, val); }
    void SetText(int num, const AnsiString& val) { set<&TRecTest::Text>(num, val); }
    void SetTestImageFN(int num, const QString& val) { set<&TRecTest::TestImageFN>(num, val); }
    void SetTestSoundFN(int num, const QString& val) { set<&TRecTest::TestSoundFN>(num, val); }
    void SetTestMovieFN(int num, const QString& val) { set<&TRecTest::TestMovieFN>(num, val); }
    void SetAnswersType(int num, qint32 val) { set<&TRecTest::AnswersType>(num, val); }
    void SetWeightTest(int num, qint32 val) { set<&TRecTest::WeightTest>(num, val); }
    void SetSecondsTO(int num, qint32 val) { set<&TRecTest::SecondsTO>(num, val); }
    void SetMyScript(int num, const AnsiString& val) { set<&TRecTest::MyScript>(num, val); }

    int GetNumByTRecTest(int startnum, const TRecTest& source) const {
        return numByRecord(startnum, source);
    }
    int GetNumByText(const AnsiString& val) const { return numBy<&TRecTest::Text>(val); }
    int GetNumByTextFrom(int startnum, const AnsiString& val) const {
        return numByFrom<&TRecTest::Text>(startnum, val);
    }
    int GetNumByTextFromUp(int startnum, const AnsiString& val) const {
        return numByFromUp<&TRecTest::Text>(startnum, val);
    }
    int GetNumByID(qint32 val) const { return numBy<&TRecTest::ID>(val); }
    int GetNumByIDFrom(int startnum, qint32 val) const {
        return numByFrom<&TRecTest::ID>(startnum, val);
    }
    int GetNumByIDFromUp(int startnum, qint32 val) const {
        return numByFromUp<&TRecTest::ID>(startnum, val);
    }

    void SortByTextUp() { sortBy<&TRecTest::Text>(Order::Up); }
    void SortByTextDown() { sortBy<&TRecTest::Text>(Order::Down); }
    void SortByIDUp() { sortBy<&TRecTest::ID>(Order::Up); }
    void SortByIDDown() { sortBy<&TRecTest::ID>(Order::Down); }

    // A selection carries no header: dest is emptied completely first.
    void SelectByText(const AnsiString& val, TMyTestList* dest) const;

    // Sums over all questions, wrapping as 32-bit integers do.
    qint32 SummWeightTest() const { return sum<&TRecTest::WeightTest>(); }
    qint32 SummSecondsTO() const { return sum<&TRecTest::SecondsTO>(); }
    // The largest ID, 0 for an empty list.
    qint32 MaxID() const;

    void ToSG(StringGrid& sg) const;
    // Only column 1, the question's text, maps to a field.
    void EditSG(int ACol, int ARow, const QString& Value);

private:
    template <auto Field> qint32 sum() const {
        quint32 total = 0;
        for (const TRecTest& r : records)
            total += quint32(r.*Field);
        return qint32(total);
    }

    void readHeader(std::optional<LineReader> in);
};
