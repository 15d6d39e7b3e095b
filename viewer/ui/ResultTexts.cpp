#include "viewer/ui/ResultTexts.h"

#include "viewer/data/TRezultListsKind.h"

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
    const double share = double(right) * 100.0 / (double(right) + double(wrong));
    return std::clamp(int(std::nearbyint(share)), 0, 100);
}

} // namespace

ResultTexts ResultTexts::of(const TRezultListsKind& r) {
    ResultTexts texts;
    texts.student = ansiToWide(r.FIO());
    texts.classAndDate = ansiToWide(r.MyClass()) + QStringLiteral(" \"") +
                         ansiToWide(r.MyClassLitera()) + QStringLiteral("\" ") +
                         ansiToWide(r.MyTestDateTime());
    texts.subject = ansiToWide(r.MySubject());
    texts.theme = ansiToWide(r.MyTheme());
    texts.lesson = ansiToWide(r.MySubTheme());
    texts.lessonType = lessonTypeText(r.MyLessonType());
    texts.version = ansiToWide(r.MyScript());
    // Written with a Latin "c", as the viewer has always shown it.
    texts.total = QStringLiteral("Вcего в уроке %1 вопросов").arg(r.ResultTable.Count());
    texts.right = QStringLiteral("Правильных ответов %1").arg(r.qOks());
    texts.wrong = QStringLiteral("Неправильных ответов %1").arg(r.qErrors());
    texts.balls = QStringLiteral("Баллов %1 из %2 возможных").arg(r.qBalls()).arg(r.qMaxBalls());
    texts.score = QStringLiteral("Оценка: %1").arg(r.ResScore());
    if (qint64(r.qOks()) + r.qErrors() != 0) {
        texts.rightPercent = percentRight(r.qOks(), r.qErrors());
        texts.wrongPercent = 100 - texts.rightPercent;
    }
    return texts;
}
