#pragma once

#include "common/StringGrid.h"
#include "formats/TMyAnswerList.h"

#include <QString>

// The answer list as the rest of the system uses it: presented in a grid by
// the kind of answer a question expects, summed up as text and counted.
// Every presentation shows the whole list; a caller that wants one
// question's answers selects them first.
class TMyAnswerListKind : public TMyAnswerList {
public:
    // A new empty answer of question TestID, of kind 0, not a right one.
    void AddNewAnswer(qint32 TestID);

    void SelectByTestID(qint32 val, TMyAnswerListKind* dest) const;

    // Index of the first right answer of any question, or -1.
    int GetNumFirstTrueAnswer() const { return GetNumByVerytyAnswer(true); }
    int GetQAllTrueAnswers(qint32 idt) const;
    // The texts of question idt's right (or all) answers, each followed by "; ".
    QString AllTrueAnswersToStr(qint32 idt) const;
    QString AllAnswersToStr(qint32 idt) const;

    // Answer kind codes: 0 plain, 1 list with right answers marked, 2 whole
    // number with unit, 3 decimal fraction with unit, 6 pair; any other code
    // is shown as the plain list.
    void ToSGbyType(StringGrid& sg, qint32 AMyAnsType) const;
    void ToSGAnswerList(StringGrid& sg) const;
    void ToSGAnswerInteger(StringGrid& sg) const;
    void ToSGFracDec(StringGrid& sg) const;
    void ToSGAnswerMultipleChoice(StringGrid& sg) const;

    // Makes this list a copy of source; a missing source leaves it empty.
    void CopyAll(const TMyAnswerListKind* source);

private:
    QString joinedTexts(qint32 idt, bool rightOnly) const;
};
