/*
 * Cuts an answer's text into the parts a grid shows: number and unit, or a left and a right text.
 * Each function looks for the first separator and falls back to a default without one. The two
 * decimal functions search the text as it stands, while the unit and integer functions trim it
 * first, so a leading blank counts only for the former.
 */
#include "formats/AnswerTextParts.h"

#include "common/IntegerText.h"
#include "common/Messages.h"

#include <new>

namespace {

constexpr QChar kFormFeed(12);

// Text operations fail only when memory runs out; then the function says so
// and gives empty text.
template <class Compute> QString reportingFailure(const char* function, Compute compute) {
    try {
        return compute();
    } catch (const std::bad_alloc&) {
        Messages::show(QStringLiteral("Ошибка функции %1 unit UnitTMyAnswerListKind")
                           .arg(QLatin1String(function)));
        return QString();
    }
}

// Removes every character with a code of 32 or less from both ends.
QString trimmedControls(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start).unicode() <= 32)
        ++start;
    while (end > start && text.at(end - 1).unicode() <= 32)
        --end;
    return text.sliced(start, end - start);
}

} // namespace

QString GetWholePartDecFrac(const QString& text) {
    return reportingFailure("GetWholePartDecFrac", [&] {
        const qsizetype comma = text.indexOf(u',');
        return comma < 0 ? QStringLiteral("0") : text.left(comma);
    });
}

// For "12,5 см" the comma is at 2 and the blank at 4, so one character from index 3 is taken: "5".
// A missing blank is -1 and fails the same test as one before or right after the comma.
QString GetFracPartDecFrac(const QString& text) {
    return reportingFailure("GetFracPartDecFrac", [&] {
        const qsizetype comma = text.indexOf(u',');
        const qsizetype blank = text.indexOf(u' ');
        if (comma < 0 || blank <= comma + 1)
            return QStringLiteral("0");
        return text.sliced(comma + 1, blank - comma - 1);
    });
}

QString GetUnitFromText(const QString& text) {
    const QString trimmed = trimmedControls(text);
    const qsizetype blank = trimmed.indexOf(u' ');
    return blank < 0 ? QString() : trimmed.sliced(blank + 1);
}

// "42 шт" has its blank at 2, so "42" is parsed; without a blank the whole trimmed text is.
qint32 GetNumberFromTextInt(const QString& text) {
    const QString trimmed = trimmedControls(text);
    const qsizetype blank = trimmed.indexOf(u' ');
    return parseInt32(QStringView(trimmed).left(blank < 0 ? trimmed.size() : blank));
}

QString GetLeftFromTextMC(const QString& text) {
    return reportingFailure("GetLeftFromTextMC", [&] {
        const qsizetype formFeed = text.indexOf(kFormFeed);
        return formFeed < 0 ? QString() : text.left(formFeed);
    });
}

QString GetRightFromTextMC(const QString& text) {
    return reportingFailure("GetRightFromTextMC", [&] {
        const qsizetype formFeed = text.indexOf(kFormFeed);
        return formFeed < 0 ? QString() : text.sliced(formFeed + 1);
    });
}
