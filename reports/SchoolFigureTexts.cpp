/*
 * Gives the three school figures as separate lists of labels, cells and meanings, matched by
 * index.
 */
#include "reports/SchoolFigureTexts.h"

#include "reports/ReportTable.h"

const QStringList& schoolFigureLabels() {
    static const QStringList labels{QStringLiteral("Успеваемость, %"),
                                    QStringLiteral("Качество, %"), QStringLiteral("СОУ, %")};
    return labels;
}

// A missing figure becomes an invalid QVariant instead of being left out, so the others keep their
// places under the labels.
QVariantList schoolFigureCells(const SchoolFigures& figures) {
    return {ReportTable::number(figures.success), ReportTable::number(figures.quality),
            ReportTable::number(figures.sou)};
}

// The same sentences are tool-tips in schoolFigureColumns(), so new wording belongs in both.
const QStringList& schoolFigureMeanings() {
    static const QStringList meanings{
        QStringLiteral("Успеваемость — доля оценок 3, 4 и 5 среди оценок от 1 до 5."),
        QStringLiteral("Качество знаний — доля оценок 4 и 5 среди оценок от 1 до 5."),
        QStringLiteral("Степень обученности (СОУ): пятёрка весит 100, четвёрка 64, тройка 36, "
                       "двойка 16, единица 7; среднее по оценкам от 1 до 5.")};
    return meanings;
}
