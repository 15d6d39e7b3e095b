#pragma once

#include "common/AnsiCodePage.h"

#include <QString>

#include <array>
#include <tuple>

// One student of a class.
struct TMyStudentRec {
    AnsiString MyName;
    AnsiString MyPassword; // as the testing stations read it from the class file
    QString StudentDir;    // the student's personal folder
    QString MyPhotoFN;     // carried along, not shown
    AnsiString Reserv1;    // reserves: carried along, not shown
    AnsiString Reserv2;
    qint32 Reserv3 = 0;
    qint32 iidw1 = -1;
    qint32 iidw2 = 0;

    static auto dataFields(auto& r) {
        return std::tie(r.MyName, r.MyPassword, r.StudentDir, r.MyPhotoFN, r.Reserv1, r.Reserv2,
                        r.Reserv3);
    }
    // The fields' names, in the order of dataFields.
    static constexpr std::array<const char*, 7> fieldNames = {
        "MyName", "MyPassword", "StudentDir", "MyPhotoFN", "Reserv1", "Reserv2", "Reserv3"};
};
