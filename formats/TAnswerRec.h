#pragma once

#include "common/AnsiCodePage.h"

#include <QString>

#include <array>
#include <tuple>

// One offered answer of a lesson question.
struct TAnswerRec {
    qint32 TestID = 0; // the question it belongs to
    qint32 MyAnswerType = 0;
    AnsiString Text;
    QString ImageFN;
    QString SoundFN;
    QString MovieFN;
    bool VerytyAnswer = false; // a correct answer
    AnsiString MyScript;       // carried along, never interpreted
    qint32 iidw1 = -1;
    qint32 iidw2 = 0;

    static auto dataFields(auto& r) {
        return std::tie(r.TestID, r.MyAnswerType, r.Text, r.ImageFN, r.SoundFN, r.MovieFN,
                        r.VerytyAnswer, r.MyScript);
    }
    // The fields' names, in the order of dataFields.
    static constexpr std::array<const char*, 8> fieldNames = {
        "TestID",  "MyAnswerType", "Text",         "ImageFN",
        "SoundFN", "MovieFN",      "VerytyAnswer", "MyScript"};
};
