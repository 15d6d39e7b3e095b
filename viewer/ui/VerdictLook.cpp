/*
 * Turns a question's Verdict into what the user sees: a cell colour, a short explanation and a
 * general note. The functions keep no state and judge nothing; the verdict arrives already
 * decided.
 */
#include "viewer/ui/VerdictLook.h"

#include "widgets/Colours.h"

namespace VerdictLook {

// The result depends on the background passed in, so the same verdict suits light and dark rows
// alike. A new verdict needs a case here, or hue stays an invalid colour.
QColor tint(Verdict verdict, const QColor& background) {
    QColor hue;
    switch (verdict) {
    case Verdict::Good:
        hue = QColor(76, 175, 80); // green
        break;
    case Verdict::WeakSpread:
        hue = QColor(255, 193, 7); // amber
        break;
    case Verdict::TooEasy:
        hue = QColor(33, 150, 243); // blue
        break;
    case Verdict::TooHard:
        hue = QColor(156, 39, 176); // purple
        break;
    case Verdict::CheckKey:
        hue = QColor(244, 67, 54); // red
        break;
    case Verdict::FewData:
        hue = QColor(158, 158, 158); // grey
        break;
    }
    // A third of the hue: a tint, not a colour the eye must read through.
    return Colours::mixed(background, hue, 0.33);
}

// The limits 20, 90 and 10 are only words here; if the rule that picks the verdict changes, these
// texts must change with it.
QString meaning(Verdict verdict) {
    switch (verdict) {
    case Verdict::Good:
        return QStringLiteral("верно отвечают чаще сильные: вопрос работает");
    case Verdict::WeakSpread:
        return QStringLiteral("дискриминация ниже 20: переформулируйте");
    case Verdict::TooEasy:
        return QStringLiteral("верно больше 90 %: о знаниях говорит мало");
    case Verdict::TooHard:
        return QStringLiteral("верно меньше 20 %: повторите тему или упростите");
    case Verdict::CheckKey:
        return QStringLiteral("ниже нуля вся дискриминация с пределами, или неверный ответ "
                              "сильные выбирают не случайно");
    case Verdict::FewData:
        return QStringLiteral("меньше 10 ответов: выводы делать рано");
    }
    // Reached only by a value outside the enumeration; the caller then gets an empty text.
    return {};
}

// Takes no verdict, as the same caution applies to them all.
QString note() {
    return QStringLiteral("Вывод — лишь то, что подтверждают пределы «от» и «до»; его цифры — "
                          "в подсказке вывода.");
}

} // namespace VerdictLook
