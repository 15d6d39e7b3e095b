#pragma once

#include <QString>

class TRezultListsKind;

// The texts by which the viewer shows one result, made from the result
// itself, so that the pane and the printed page cannot tell two stories.
struct ResultTexts {
    QString student;
    QString classAndLetter; // 9 "Б"
    QString date;           // the test's date and time as the result gives it
    QString classAndDate;
    QString subject;
    QString theme;
    QString lesson;
    QString lessonType; // empty for a code the viewer does not know
    QString version;
    QString total;
    QString right;
    QString wrong;
    QString balls;
    QString score;
    int rightPercent = 0;
    int wrongPercent = 0;
    // The name of the result on paper or in a file: the student and the
    // test's day, "Ёлкина Анна 14.12.2026", fit for a file name.
    QString documentName;

    static ResultTexts of(const TRezultListsKind& result);
    // What the pane shows with no result: the counts' captions alone.
    static ResultTexts blank();
};
