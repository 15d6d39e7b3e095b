#pragma once

#include "common/AnsiCodePage.h"

#include <QString>

#include <array>
#include <tuple>

// One question of a result, as it was asked and answered.
struct TResultRec {
    qint32 TestID = 0;
    qint32 MyTestType = 0; // carried along, not interpreted
    AnsiString MyTestText;
    QString TestImageFN;
    QString TestSoundFN;
    QString TestMovieFN;
    qint32 AnswersType = 0;
    qint32 WeightTest = 0; // points for a correct answer
    qint32 SecondsTO = 0;  // time allowed for the answer
    AnsiString MyScript;   // carried along, never interpreted
    AnsiString StudentAnsverText;
    AnsiString VerytyAnswerText;
    qint32 VerytyAnswerNumberInList = 0; // carried along, not interpreted
    bool Veryty = false;                 // the student's answer was correct
    qint32 iidw1 = -1;
    qint32 iidw2 = 0;

    static auto dataFields(auto& r) {
        return std::tie(r.TestID, r.MyTestType, r.MyTestText, r.TestImageFN, r.TestSoundFN,
                        r.TestMovieFN, r.AnswersType, r.WeightTest, r.SecondsTO, r.MyScript,
                        r.StudentAnsverText, r.VerytyAnswerText, r.VerytyAnswerNumberInList,
                        r.Veryty);
    }
    // The fields' names, in the order of dataFields.
    static constexpr std::array<const char*, 14> fieldNames = {"TestID",
                                                               "MyTestType",
                                                               "MyTestText",
                                                               "TestImageFN",
                                                               "TestSoundFN",
                                                               "TestMovieFN",
                                                               "AnswersType",
                                                               "WeightTest",
                                                               "SecondsTO",
                                                               "MyScript",
                                                               "StudentAnsverText",
                                                               "VerytyAnswerText",
                                                               "VerytyAnswerNumberInList",
                                                               "Veryty"};
};
