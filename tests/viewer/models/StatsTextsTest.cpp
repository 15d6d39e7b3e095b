/*
 * Checks the wording made from a lesson's statistics, with no window involved. Each case builds a
 * LessonStats by hand, turns it into texts in one call and compares the lines or parts of the
 * tool-tips. The first half goes through the reasons for which reliability is missing, the second
 * through the summary and the list of unreadable files. Both rest on the same rule, that a figure
 * without a value still has its place in the line and reads as a dash.
 */
#include "viewer/ui/StatsTexts.h"

#include "catalogue/LessonStats.h"

#include <gtest/gtest.h>

// The lines above the chart: a figure that is none reads "—", and when the
// test's reliability cannot be told, its tool-tip says why.
TEST(StatsTexts, SayEveryFigureAndWhyOneIsMissing) {
    // The number of questions is given apart from alpha because it can be known when alpha is not,
    // and the tool-tip's explanation depends on it.
    const auto stats = [](int attempts, std::optional<double> alpha,
                          std::optional<int> alphaQuestions) {
        LessonStats s;
        s.attempts = attempts;
        s.figures.meanMark = 3.6;
        s.figures.meanPercent = 67.2;
        s.medianPercent = 70;
        s.sdPercent = 15.2;
        s.alpha = alpha;
        s.alphaQuestions = alphaQuestions;
        // The standard error is present exactly when alpha is, so both read as dashes together.
        s.sem = alpha ? std::optional<double>(8.1) : std::nullopt;
        return s;
    };
    // The reason follows from the two counts. One common question is too few, two results are too
    // few, and 29 results with 8 questions leave only equal scores as the cause. With no question
    // count the reason is the same for 29 results as for none. The counts 8 and 21 also try both
    // Russian endings, "вопросам" and "вопросу".
    const struct {
        const char* what;
        LessonStats stats;
        QString reliability;
        QString because; // in the tool-tip
    } cases[] = {
        {"alpha over 8", stats(29, 0.712, 8),
         "Надёжность теста (α): 0.712 по 8 вопросам    Стандартная ошибка процента: 8.1",
         "Посчитана по 8 вопросам, заданным в каждом результате."},
        {"alpha over 21", stats(29, -0.25, 21),
         "Надёжность теста (α): -0.250 по 21 вопросу    Стандартная ошибка процента: 8.1",
         "Посчитана по 21 вопросу"},
        {"no common questions", stats(29, std::nullopt, 1),
         "Надёжность теста (α): —    Стандартная ошибка процента: —", "меньше двух"},
        {"two results", stats(2, std::nullopt, 8),
         "Надёжность теста (α): —    Стандартная ошибка процента: —", "хотя бы три результата"},
        {"all alike", stats(29, std::nullopt, 8),
         "Надёжность теста (α): —    Стандартная ошибка процента: —", "одинаковый балл"},
        {"no result with points", stats(29, std::nullopt, std::nullopt),
         "Надёжность теста (α): —    Стандартная ошибка процента: —",
         "нет ни одного результата с баллами"},
        {"no result at all", stats(0, std::nullopt, std::nullopt),
         "Надёжность теста (α): —    Стандартная ошибка процента: —",
         "нет ни одного результата с баллами"},
    };
    for (const auto& c : cases) {
        const StatsTexts texts = StatsTexts::of(c.stats);
        EXPECT_EQ(texts.reliability, c.reliability) << c.what;
        EXPECT_TRUE(texts.reliabilityToolTip.contains(c.because))
            << c.what << ": " << texts.reliabilityToolTip.toStdString();
        // This figure is in the tool-tip whether or not alpha could be told.
        EXPECT_TRUE(texts.reliabilityToolTip.contains(QStringLiteral("0.7"))) << c.what;
        EXPECT_TRUE(texts.unreadable.isEmpty());
    }

    // Only the number of results is set, so every other figure of the summary must come out as a
    // dash. Of the four unreadable files the line names three and ends with an ellipsis, while the
    // tool-tip has all four.
    LessonStats few;
    few.attempts = 1;
    few.unreadable = {QStringLiteral("a.rsl"), QStringLiteral("b.rsl"), QStringLiteral("c.rsl"),
                      QStringLiteral("d.rsl")};
    const StatsTexts texts = StatsTexts::of(few);
    EXPECT_EQ(texts.summary,
              QStringLiteral("Результатов: 1    Средний балл: —    Средний процент "
                             "баллов: —    Медиана: —    Размах: —    Стандартное "
                             "отклонение: —\nУспеваемость: —    Качество: —    СОУ: —"));
    EXPECT_TRUE(texts.unreadable.startsWith(
        QStringLiteral("Не удалось прочитать результатов: 4 (a.rsl, b.rsl, c.rsl, …).")));
    EXPECT_EQ(texts.unreadableToolTip, QStringLiteral("a.rsl\nb.rsl\nc.rsl\nd.rsl"));
    // The range needs both ends, which the helper leaves unset. The mean mark prints with two
    // decimals, the percentages with one.
    LessonStats spread = stats(29, 0.7, 8);
    spread.minPercent = 31.3;
    spread.maxPercent = 95;
    EXPECT_EQ(StatsTexts::of(spread).summary,
              QStringLiteral("Результатов: 29    Средний балл: 3.60    Средний процент баллов: "
                             "67.2    Медиана: 70.0    Размах: 31.3–95.0    Стандартное "
                             "отклонение: 15.2\nУспеваемость: —    Качество: —    СОУ: —"));
    LessonStats marked = stats(29, 0.7, 8);
    marked.figures.success = 90.0;
    marked.figures.quality = 62.1;
    marked.figures.sou = 61.2;
    EXPECT_TRUE(StatsTexts::of(marked).summary.endsWith(
        QStringLiteral("Успеваемость: 90.0 %    Качество: 62.1 %    СОУ: 61.2 %")));

    // What each figure of the summary means, in the summary's order.
    const QStringList meanings = texts.summaryToolTip.split(u'\n');
    ASSERT_EQ(meanings.size(), 7);
    EXPECT_TRUE(meanings[0].startsWith(QStringLiteral("Проценты — ")));
    EXPECT_TRUE(meanings[1].startsWith(QStringLiteral("Медиана — ")));
    EXPECT_EQ(meanings[2],
              QStringLiteral("Наименьший и наибольший процент баллов среди учтённых результатов"));
    EXPECT_TRUE(meanings[3].startsWith(QStringLiteral("Стандартное отклонение — ")));
    EXPECT_TRUE(meanings[6].startsWith(QStringLiteral("Степень обученности (СОУ)")));
}
