#pragma once

#include <QString>
#include <QStringList>

#include <tuple>

// Classes as a school counts them: by number as a number ("8" before "10"),
// a class whose number is none after the rest.
inline std::tuple<bool, int> classNumberOrder(const QString& number) {
    bool isNumber = false;
    const int value = number.trimmed().toInt(&isNumber);
    return {!isNumber, isNumber ? value : 0};
}

// The class numbers in that order, those of one place as they came.
QStringList inClassNumberOrder(QStringList numbers);
