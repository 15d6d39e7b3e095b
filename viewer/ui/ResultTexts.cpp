/*
 * Turns a result's fields into finished strings and percentages, so that those who show them only
 * place them. The caption constants serve both blank() and of(), which keeps an empty pane and a
 * filled one in the same words. of() builds the document's name last, from the student and date it
 * has already converted.
 */
#include "viewer/ui/ResultTexts.h"

#include "common/DateTimeValue.h"
#include "formats/TRezultListsKind.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

QString lessonTypeText(qint32 type) {
    switch (type) {
    case 0:
        return QStringLiteral("Тренировочный тест без ограничения времени");
    case 1:
        return QStringLiteral("Тренировочный тест с ограничением по времени");
    case 2:
        return QStringLiteral("Опрос с оценкой");
    case 3:
        return QStringLiteral("Контрольная работа");
    default:
        return QString();
    }
}

// The share of right answers in percent, halves rounded to the even
// neighbour (12.5 gives 12, 37.5 gives 38).
int percentRight(qint32 right, qint32 wrong) {
    // The sum is made in doubles, so it cannot overflow, but it must not be zero, which the caller
    // checks. 5 right and 3 wrong give 62.5, hence 62. The clamp matters for negative counts: 3
    // and -1 would give 150.
    const double share = double(right) * 100.0 / (double(right) + double(wrong));
    return std::clamp(int(std::nearbyint(share)), 0, 100);
}

QString nameOnPaper(const QString& student, const QString& dateText) {
    QStringList parts;
    if (!student.trimmed().isEmpty())
        parts.append(student.trimmed());
    // A date that does not parse is left out of the name; the time of day is dropped in any case.
    // With neither student nor date the name is "Результат".
    if (const auto day = DateTimeValue::parse(dateText))
        parts.append(DateTimeValue::toQDateTime(*day).toString(QStringLiteral("dd.MM.yyyy")));
    QString name = parts.isEmpty() ? QStringLiteral("Результат") : parts.join(u' ');
    // What a file name may not hold on the teachers' systems.
    for (QChar& c : name)
        if (QStringLiteral("\\/:*?\"<>|").contains(c) || c.category() == QChar::Other_Control)
            c = u'_';
    return name;
}

// Written with a Latin "c", as the viewer has always shown it.
const QString kTotal = QStringLiteral("Вcего в уроке ");
// The captions end in a space because the values are appended directly.
const QString kRight = QStringLiteral("Правильных ответов ");
const QString kWrong = QStringLiteral("Неправильных ответов ");
const QString kBalls = QStringLiteral("Баллов ");
const QString kScore = QStringLiteral("Оценка: ");

} // namespace

ResultTexts ResultTexts::blank() {
    ResultTexts texts;
    texts.total = kTotal;
    texts.right = kRight;
    texts.wrong = kWrong;
    texts.balls = kBalls;
    texts.score = kScore;
    return texts;
}

ResultTexts ResultTexts::of(const TRezultListsKind& r) {
    ResultTexts texts;
    texts.student = ansiToWide(r.FIO());
    texts.classAndLetter =
        ansiToWide(r.MyClass()) + QStringLiteral(" \"") + ansiToWide(r.MyClassLitera()) + u'"';
    texts.date = ansiToWide(r.MyTestDateTime());
    texts.classAndDate = texts.classAndLetter + u' ' + texts.date;
    texts.subject = ansiToWide(r.MySubject());
    texts.theme = ansiToWide(r.MyTheme());
    texts.lesson = ansiToWide(r.MySubTheme());
    texts.lessonType = lessonTypeText(r.MyLessonType());
    texts.version = ansiToWide(r.MyScript());
    texts.total = kTotal + QStringLiteral("%1 вопросов").arg(r.ResultTable.Count());
    texts.right = kRight + QString::number(r.qOks());
    texts.wrong = kWrong + QString::number(r.qErrors());
    texts.balls = kBalls + QStringLiteral("%1 из %2 возможных").arg(r.qBalls()).arg(r.qMaxBalls());
    texts.score = kScore + QString::number(r.ResScore());
    // Added in 64 bits, where two 32-bit counts cannot overflow. With no answers both percentages
    // stay 0.
    if (qint64(r.qOks()) + r.qErrors() != 0) {
        texts.rightPercent = percentRight(r.qOks(), r.qErrors());
        // Taken as the remainder, so the two always add up to 100: 62 leaves 38.
        texts.wrongPercent = 100 - texts.rightPercent;
    }
    texts.documentName = nameOnPaper(texts.student, texts.date);
    return texts;
}
