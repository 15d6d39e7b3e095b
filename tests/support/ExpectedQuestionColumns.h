#pragma once

#include "reports/StatsColumns.h"

#include <QStringList>

// The columns of the statistics' questions as the sheet, the page and the
// companion have always had them: each of those outputs is checked against
// this one list, and the column table against it too.
struct ExpectedQuestionColumn {
    StatsQuestions::Column column;
    const char16_t* header;
    int decimals;
    QStringList json; // its keys in a question's JSON object, in order
};

inline const ExpectedQuestionColumn kExpectedQuestionColumns[] = {
    {StatsQuestions::Number, u"№", 0, {"TestID"}},
    {StatsQuestions::Text, u"Вопрос", 0, {"MyTestText"}},
    {StatsQuestions::Versions, u"Версия", 0, {"MyVersion"}},
    {StatsQuestions::Answers, u"Ответов", 0, {"attempts"}},
    {StatsQuestions::Facility, u"Решаемость, %", 1, {"facility"}},
    {StatsQuestions::FacilityLow, u"Решаемость от", 1, {"facilityLow"}},
    {StatsQuestions::FacilityHigh, u"Решаемость до", 1, {"facilityHigh"}},
    {StatsQuestions::Discrimination, u"Дискриминация", 1, {"discrimination"}},
    {StatsQuestions::DiscriminationLow, u"Дискриминация от", 1, {"discriminationLow"}},
    {StatsQuestions::DiscriminationHigh, u"Дискриминация до", 1, {"discriminationHigh"}},
    {StatsQuestions::Efficiency, u"Эффективность", 1, {"efficiency"}},
    {StatsQuestions::AlphaIfDeleted, u"α без вопроса", 3, {"alphaIfDeleted"}},
    {StatsQuestions::CommonWrong,
     u"Частый неверный ответ",
     0,
     {"commonWrongAnswer", "commonWrongCount"}},
    {StatsQuestions::Verdict, u"Вывод", 0, {"verdict", "verdictWhy"}},
};
