/*
 * Holds a test result in memory: one set of header fields and a list of rows, with the columns
 * that show them. The header is handled as a tuple of references, so clearing, reading and writing
 * share one field list and one order. Rows come in through the add methods and are changed in
 * place by number through the RecordList base. The question columns stand here because two grids
 * in different source files begin with them.
 */
#pragma once

#include "common/RecordList.h"
#include "common/StringGrid.h"
#include "formats/TResultRec.h"

#include <array>

// The five question columns that both grids of a result begin with.
inline constexpr GridColumn<TResultRec> kQuestionColumns[] = {
    {u"Текст теста (вопроса)", 250, [](const TResultRec& r) { return ansiToWide(r.MyTestText); }},
    {u"Баллов за правильный ответ", 30,
     [](const TResultRec& r) { return QString::number(r.WeightTest); }},
    {u"Время на ответ в секундах", 30,
     [](const TResultRec& r) { return QString::number(r.SecondsTO); }},
    {u"Ответ ученика", 200, [](const TResultRec& r) { return ansiToWide(r.StudentAnsverText); }},
    {u"Правильный ответ", 200, [](const TResultRec& r) { return ansiToWide(r.VerytyAnswerText); }},
};

// The header of a test result and its rows, one per question asked. Rows are
// only added, changed in place, read whole, selected and shown.
class TResultTable : public RecordList<TResultRec> {
public:
    // ReStart in TRezultListsKind copies this from the lesson, as it does the theme, subtheme,
    // script, lesson type and subject.
    AnsiString MyClass;
    // A lesson has no such field, so ReStart leaves it empty.
    AnsiString MyClassLitera;
    AnsiString MyTheme;
    AnsiString MySubTheme;
    AnsiString MyScript;
    qint32 MyLessonType = 0;
    // This and the next three numbers are stored, not worked out from the rows: ReStart leaves
    // them at 0, and a load takes them from the file.
    qint32 qOks = 0;
    qint32 qErrors = 0;
    qint32 qBalls = 0;
    qint32 ResScore = 0;
    AnsiString FIO;
    AnsiString MyTestDateTime; // as the testing station wrote it
    AnsiString MySubject;
    qint32 qMaxBalls = 0;

    // The header fields in the order of the result file.
    static auto headerFields(auto& t) {
        // The tie holds references, so the same list serves to read into a table and, for a const
        // one, to write from it. Its order is the file format: moving an entry makes existing
        // files load into the wrong fields, and headerFieldNames must move with it.
        return std::tie(t.MyClass, t.MyClassLitera, t.MyTheme, t.MySubTheme, t.MyScript,
                        t.MyLessonType, t.qOks, t.qErrors, t.qBalls, t.ResScore, t.FIO,
                        t.MyTestDateTime, t.MySubject, t.qMaxBalls);
    }
    // The header fields' names, in the order of headerFields.
    static constexpr std::array<const char*, 14> headerFieldNames = {
        "MyClass",      "MyClassLitera",  "MyTheme",   "MySubTheme", "MyScript",
        "MyLessonType", "qOks",           "qErrors",   "qBalls",     "ResScore",
        "FIO",          "MyTestDateTime", "MySubject", "qMaxBalls"};

    // Empties the header as well as the rows.
    void Clear();

    // Gives the list itself by reference; adding rows or clearing can invalidate iterators and
    // references taken from it.
    const std::vector<TResultRec>& aTResultRec() const { return records; }

    void AddTResultRec(const TResultRec& source) { add(source); }
    // For a row the caller no longer needs, as when a file is loaded; source should not be read
    // afterwards.
    void AddTResultRec(TResultRec&& source) { add(std::move(source)); }
    void AddTResultRecFields(qint32 TestID, qint32 MyTestType, const AnsiString& MyTestText,
                             const QString& TestImageFN, const QString& TestSoundFN,
                             const QString& TestMovieFN, qint32 AnswersType, qint32 WeightTest,
                             qint32 SecondsTO, const AnsiString& MyScript,
                             const AnsiString& StudentAnsverText,
                             const AnsiString& VerytyAnswerText, qint32 VerytyAnswerNumberInList,
                             bool Veryty);
    void SetTResultRec(int num, const TResultRec& source) { setRecord(num, source); }

    // The setters name their field as a template argument of the one shared set. A wrong field of
    // the same type would still compile, so check the name when adding one.
    void SetTestID(int num, qint32 val) { set<&TResultRec::TestID>(num, val); }
    void SetMyTestType(int num, qint32 val) { set<&TResultRec::MyTestType>(num, val); }
    void SetMyTestText(int num, const AnsiString& val) { set<&TResultRec::MyTestText>(num, val); }
    void SetTestImageFN(int num, const QString& val) { set<&TResultRec::TestImageFN>(num, val); }
    void SetTestSoundFN(int num, const QString& val) { set<&TResultRec::TestSoundFN>(num, val); }
    void SetTestMovieFN(int num, const QString& val) { set<&TResultRec::TestMovieFN>(num, val); }
    void SetAnswersType(int num, qint32 val) { set<&TResultRec::AnswersType>(num, val); }
    // The summary grid shows this value as the points gained when the row is correct.
    void SetWeightTest(int num, qint32 val) { set<&TResultRec::WeightTest>(num, val); }
    void SetSecondsTO(int num, qint32 val) { set<&TResultRec::SecondsTO>(num, val); }
    void SetMyScript(int num, const AnsiString& val) { set<&TResultRec::MyScript>(num, val); }
    void SetStudentAnsverText(int num, const AnsiString& val) {
        set<&TResultRec::StudentAnsverText>(num, val);
    }
    void SetVerytyAnswerText(int num, const AnsiString& val) {
        set<&TResultRec::VerytyAnswerText>(num, val);
    }
    void SetVerytyAnswerNumberInList(int num, qint32 val) {
        set<&TResultRec::VerytyAnswerNumberInList>(num, val);
    }
    // Changes the row's flag alone; qOks, qErrors and qBalls are separate header fields and stay
    // as they are.
    void SetVeryty(int num, bool val) { set<&TResultRec::Veryty>(num, val); }

    // A selection carries no header: dest is emptied completely first.
    void SelectByVeryty(bool val, TResultTable* dest) const;

    void ToSG(StringGrid& sg) const;
};
