#pragma once

#include "common/AnsiCodePage.h"

#include <QString>

#include <tuple>

// The summary of one result file: what the viewer lists, filters and sorts
// by without opening the file again.
struct TWorkFilesRec {
    AnsiString MyClass;
    AnsiString MyClassLitera;
    AnsiString MySubject;
    AnsiString MyTheme;
    AnsiString MySubTheme;
    QString MyScript;
    AnsiString FIO;
    qint32 ResScore = 0;
    double MyDateTime = 0; // days since 30 December 1899
    QString FN;            // full path of the result file
    qint32 iidw1 = -1;
    qint32 iidw2 = 0;

    static auto dataFields(auto& r) {
        return std::tie(r.MyClass, r.MyClassLitera, r.MySubject, r.MyTheme, r.MySubTheme,
                        r.MyScript, r.FIO, r.ResScore, r.MyDateTime, r.FN);
    }
};
