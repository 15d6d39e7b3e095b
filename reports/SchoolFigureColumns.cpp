/*
 * Describes the figures of SchoolFigures as two lists of columns, each column joining a header,
 * its decimals, a function that reads the value and a JSON key. Both lists are built on the first
 * call and then shared as constants. StatsColumns.cpp adapts them to a whole lesson's statistics
 * through columnsOver, so a change here reaches its columns too.
 */
#include "reports/SchoolFigureColumns.h"

const FigureColumns<SchoolFigures>& meanColumns() {
    static const FigureColumns<SchoolFigures> columns{
        {.header = QStringLiteral("Средний балл"),
         .decimals = 2,
         .value = [](const SchoolFigures& f) { return Figure::number(f.meanMark); },
         .json = {{QStringLiteral("meanMark")}}},
        {.header = QStringLiteral("Средний процент баллов"),
         .toolTip = QStringLiteral("Проценты — доля баллов результата от наибольших возможных."),
         .decimals = 1,
         .value = [](const SchoolFigures& f) { return Figure::number(f.meanPercent); },
         .json = {{QStringLiteral("meanPercent")}}},
    };
    return columns;
}

// For marks 5, 4, 3 and 2 the tool-tips' rules give a success of 75.0, a quality of 50.0 and a СОУ
// of (100 + 64 + 36 + 16) / 4 = 54.0.
const FigureColumns<SchoolFigures>& schoolFigureColumns() {
    static const FigureColumns<SchoolFigures> columns{
        {.header = QStringLiteral("Успеваемость, %"),
         .toolTip = QStringLiteral("Успеваемость — доля оценок 3, 4 и 5 среди оценок от 1 до 5."),
         .decimals = 1,
         .value = [](const SchoolFigures& f) { return Figure::number(f.success); },
         .json = {{QStringLiteral("success")}},
         .summaryLine = 2},
        {.header = QStringLiteral("Качество, %"),
         .toolTip = QStringLiteral("Качество знаний — доля оценок 4 и 5 среди оценок от 1 до 5."),
         .decimals = 1,
         .value = [](const SchoolFigures& f) { return Figure::number(f.quality); },
         .json = {{QStringLiteral("quality")}},
         .summaryLine = 2},
        {.header = QStringLiteral("СОУ, %"),
         .toolTip =
             QStringLiteral("Степень обученности (СОУ): пятёрка весит 100, четвёрка 64, "
                            "тройка 36, двойка 16, единица 7; среднее по оценкам от 1 до 5."),
         .decimals = 1,
         .value = [](const SchoolFigures& f) { return Figure::number(f.sou); },
         .json = {{QStringLiteral("sou")}},
         .summaryLine = 2},
    };
    return columns;
}
