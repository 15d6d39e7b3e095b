/*
 * Turns one lesson's computed statistics into finished strings for the page's labels and
 * tool-tips, touching no widget. The summary pair comes from report columns, the reliability pair
 * is worded here, and the absentees' pair is copied from AbsentTexts. A text with nothing to say
 * stays empty, which the page takes as the sign to hide its label.
 */
#include "viewer/ui/StatsTexts.h"

#include "catalogue/LessonStats.h"
#include "reports/FigureTable.h"
#include "reports/StatsColumns.h"
#include "viewer/ui/AbsentTexts.h"

namespace {

// A computed zero still prints as digits, 0.000 at three decimals; only an empty optional gives
// the dash.
QString figure(const std::optional<double>& value, int decimals) {
    return value ? QString::number(*value, 'f', decimals) : QStringLiteral("—");
}

// "по 21 вопросу", "по 8 вопросам".
QString overQuestions(int count) {
    // 21 and 101 take the singular; 11 and 111 end in 1 too, but their remainder by 100 is 11, so
    // they take the plural.
    const bool one = count % 10 == 1 && count % 100 != 11;
    return QStringLiteral("по %1 %2")
        .arg(count)
        .arg(one ? QStringLiteral("вопросу") : QStringLiteral("вопросам"));
}

const QString kAlphaMeaning = QStringLiteral(
    "Надёжность теста (α Кронбаха) — насколько согласованно вопросы измеряют одно и то же: "
    "кто хорошо ответил на одни вопросы, хорошо ли ответил и на другие. Обычно от 0 до 1. "
    "Выше примерно 0.7 — тест согласован, его оценкам можно доверять; ниже 0.5 — вопросы "
    "проверяют разное или ответы во многом случайны.");

const QString kSemMeaning = QStringLiteral(
    "Стандартная ошибка — на сколько процентов баллов результат ученика может отличаться от "
    "его настоящего уровня из-за случайностей теста: настоящий уровень почти всегда в "
    "пределах двух ошибок в ту или другую сторону.");

// Why there is no alpha, in the order the figure asks for its data.
QString noAlphaBecause(const LessonStats& stats) {
    // This test must stay first: the next one dereferences the optional.
    if (!stats.alphaQuestions)
        return QStringLiteral("Её не посчитать: нет ни одного результата с баллами.");
    if (*stats.alphaQuestions < 2)
        return QStringLiteral("Её не посчитать: вопросов, заданных в каждом результате, "
                              "меньше двух.");
    if (stats.attempts < 3)
        return QStringLiteral("Её не посчитать: нужно хотя бы три результата.");
    return QStringLiteral("Её не посчитать: по этим вопросам у всех результатов одинаковый "
                          "балл.");
}

} // namespace

StatsTexts StatsTexts::of(const LessonStats& stats) {
    StatsTexts texts;
    // How many results, then the figures over them.
    static const FigureColumns<LessonStats> summary = [] {
        // Built on the first call and kept, so the line and its tool-tip describe the same
        // columns.
        FigureColumns<LessonStats> columns = statsBasisColumns();
        columns.insert(columns.end(), statsFigureColumns().begin(), statsFigureColumns().end());
        return columns;
    }();
    texts.summary = figureSummary(summary, stats);
    texts.summaryToolTip = figureSummaryToolTip(summary);
    texts.reliability = QStringLiteral("Надёжность теста (α): %1").arg(figure(stats.alpha, 3));
    // An alpha must come with its alphaQuestions, which is dereferenced here and in the tool-tip
    // unchecked.
    if (stats.alpha)
        texts.reliability += u' ' + overQuestions(*stats.alphaQuestions);
    texts.reliability +=
        QStringLiteral("    Стандартная ошибка процента: %1").arg(figure(stats.sem, 1));
    texts.reliabilityToolTip =
        kAlphaMeaning + u' ' +
        (stats.alpha ? QStringLiteral("Посчитана %1, заданным в каждом результате.")
                           .arg(overQuestions(*stats.alphaQuestions))
                     : noAlphaBecause(stats)) +
        QStringLiteral("\n\n") + kSemMeaning;
    // A few of the files left out by name, all of them in the tool-tip.
    constexpr qsizetype kNamed = 3;
    // Five files give three names and ", …"; exactly three give no ellipsis. The names and the
    // ellipsis go in through one arg call, so a "%3" inside a file name is not replaced.
    if (!stats.unreadable.isEmpty())
        texts.unreadable =
            QStringLiteral("Не удалось прочитать результатов: %1 (%2%3). Нажмите F5, "
                           "чтобы прочитать их снова.")
                .arg(stats.unreadable.size())
                .arg(stats.unreadable.mid(0, kNamed).join(QStringLiteral(", ")),
                     stats.unreadable.size() > kNamed ? QStringLiteral(", …") : QString());
    texts.unreadableToolTip = stats.unreadable.join(u'\n');
    const AbsentTexts absent = AbsentTexts::of(stats.absentees);
    texts.absent = absent.line;
    texts.absentToolTip = absent.toolTip;
    return texts;
}
