#pragma once

#include "common/AnsiCodePage.h"

#include <QString>

#include <tuple>

// One question of a lesson.
struct TRecTest {
    qint32 ID = 0; // the TestID of the question's answers
    qint32 MyTestType = 0;
    AnsiString Text;
    QString TestImageFN;
    QString TestSoundFN;
    QString TestMovieFN;
    qint32 AnswersType = 0; // the answer kind
    qint32 WeightTest = 0;  // points for a right answer
    qint32 SecondsTO = 0;   // seconds allowed for the answer
    AnsiString MyScript;    // carried along, never interpreted
    qint32 iidw1 = -1;
    qint32 iidw2 = 0;

    static auto dataFields(auto& r) {
        return std::tie(r.ID, r.MyTestType, r.Text, r.TestImageFN, r.TestSoundFN, r.TestMovieFN,
                        r.AnswersType, r.WeightTest, r.SecondsTO, r.MyScript);
    }
};
