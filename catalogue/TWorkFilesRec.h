#pragma once

#include "common/SharedText.h"

#include <QString>

#include <tuple>

// The summary of one result file: what the viewer lists, filters and sorts
// by without opening the file again.
// Its texts are shared ones: a school's catalogue holds each once.
struct TWorkFilesRec {
    SharedText MyClass;
    SharedText MyClassLitera;
    SharedText MySubject;
    SharedText MyTheme;
    SharedText MySubTheme;
    SharedWideText MyScript;
    SharedText FIO;
    qint32 ResScore = 0;
    qint32 MyLessonType = 0; // see LessonTypes
    double MyDateTime = 0;   // days since 30 December 1899
    QString FN;              // full path of the result file
    qint32 iidw1 = -1;
    qint32 iidw2 = 0;

    // The order in which a pupil's attempts come: by date and time, ties by
    // the file's path, so that every figure counts the same one first.
    static bool takenBefore(const TWorkFilesRec& a, const TWorkFilesRec& b) {
        return std::tie(a.MyDateTime, a.FN) < std::tie(b.MyDateTime, b.FN);
    }

    // What the result's header gives: every field but the file's path.
    static auto headerFields(auto& r) {
        return std::tie(r.MyClass, r.MyClassLitera, r.MySubject, r.MyTheme, r.MySubTheme,
                        r.MyScript, r.FIO, r.ResScore, r.MyLessonType, r.MyDateTime);
    }
    static auto dataFields(auto& r) { return std::tuple_cat(headerFields(r), std::tie(r.FN)); }
};
