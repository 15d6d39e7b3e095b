/*
 * Empties, fills, filters and shows the rows of a test result. Its grid takes over the five shared
 * question columns and adds one for correctness.
 */
#include "formats/TResultTable.h"

namespace {

constexpr GridColumn<TResultRec> kColumns[] = {
    kQuestionColumns[0],
    kQuestionColumns[1],
    kQuestionColumns[2],
    kQuestionColumns[3],
    kQuestionColumns[4],
    {u"Правильность ответа", 60,
     [](const TResultRec& r) {
         return r.Veryty ? QStringLiteral("true") : QStringLiteral("false");
     }},
};

} // namespace

void TResultTable::Clear() {
    // Assigning {} gives each tied field its empty or zero value; a header field left out of
    // headerFields would keep its old value here.
    std::apply([](auto&... field) { ((field = {}), ...); }, headerFields(*this));
    clearRecords();
}

void TResultTable::AddTResultRecFields(
    qint32 TestID, qint32 MyTestType, const AnsiString& MyTestText, const QString& TestImageFN,
    const QString& TestSoundFN, const QString& TestMovieFN, qint32 AnswersType, qint32 WeightTest,
    qint32 SecondsTO, const AnsiString& MyScript, const AnsiString& StudentAnsverText,
    const AnsiString& VerytyAnswerText, qint32 VerytyAnswerNumberInList, bool Veryty) {
    // The values go in by position and must follow the field order of TResultRec; iidw1 and iidw2
    // keep their defaults, -1 and 0.
    add({TestID, MyTestType, MyTestText, TestImageFN, TestSoundFN, TestMovieFN, AnswersType,
         WeightTest, SecondsTO, MyScript, StudentAnsverText, VerytyAnswerText,
         VerytyAnswerNumberInList, Veryty});
}

void TResultTable::SelectByVeryty(bool val, TResultTable* dest) const {
    selectInto(
        dest, [val](const TResultRec& r) { return r.Veryty == val; },
        QStringLiteral("TResultTable.SelectByVeryty(val,dest)"));
}

void TResultTable::ToSG(StringGrid& sg) const { toGrid(sg, kColumns); }
