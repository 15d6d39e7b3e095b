/*
 * Fills a result with header fields, one question row and two answers, so that tests have a known
 * value to work with. Pass a fresh result, because nothing here clears rows that are already in
 * it.
 */
#pragma once

#include "formats/TRezultListsKind.h"

// The result of tests/fixtures/one_row_two_answers.rsl, built in code.
inline void fillSampleResult(TRezultLists& result) {
    // Cyrillic text has to be converted to the code page for these fields; plain ASCII literals
    // are assigned directly.
    const auto a = [](const char16_t* text) { return wideToAnsi(QStringView(text)); };
    TResultTable& t = result.ResultTable;
    t.MyClass = "7";
    t.MyClassLitera = a(u"Б");
    t.MyTheme = a(u"Механика");
    t.MySubTheme = a(u"Законы Ньютона");
    t.MyScript = a(u"Версия 2.1");
    t.MyLessonType = 3;
    t.qOks = 1;
    t.qErrors = 0;
    t.qBalls = 2;
    t.ResScore = 5;
    t.FIO = a(u"Ёлкина Анна");
    t.MyTestDateTime = "15.12.2026 9:05:00";
    t.MySubject = a(u"Физика");
    t.qMaxBalls = 2;
    t.AddTResultRecFields(1, 0, a(u"Чему равна сила?"), QStringLiteral("картинки\\сила.png"), {},
                          {}, 1, 2, 60, {}, a(u"Масса на ускорение"), a(u"Масса на ускорение"), 1,
                          true);
    // Both answers carry TestID 1. The right one repeats the text that the row above holds twice.
    result.MyAnswerList.AddTAnswerRecFields(1, 1, a(u"Масса на ускорение"), {}, {}, {}, true, {});
    result.MyAnswerList.AddTAnswerRecFields(1, 1, a(u"Скорость на время"), {},
                                            QStringLiteral("звуки\\ответ2.wav"), {}, false,
                                            a(u"№2"));
}
