#include "reports/StatsReport.h"

namespace {

QVariant number(const std::optional<double>& value) {
    return value ? QVariant(*value) : QVariant();
}

} // namespace

const QStringList& statsQuestionHeaders() {
    static const QStringList headers = {QStringLiteral("№"),
                                        QStringLiteral("Вопрос"),
                                        QStringLiteral("Ответов"),
                                        QStringLiteral("Решаемость, %"),
                                        QStringLiteral("Дискриминация"),
                                        QStringLiteral("Частый неверный ответ")};
    return headers;
}

QString commonWrongText(const LessonStats::Question& question) {
    if (!question.commonWrongAnswer)
        return {};
    return ansiToWide(*question.commonWrongAnswer) +
           QStringLiteral(" (%1)").arg(question.commonWrongCount);
}

ReportTable statsReport(const LessonStats& stats, const LessonName& lesson) {
    ReportTable table;
    table.name = QStringLiteral("Статистика");
    table.above = {
        {QStringLiteral("Предмет"), lesson.subject},
        {QStringLiteral("Раздел"), lesson.theme},
        {QStringLiteral("Тема урока"), lesson.lesson},
        {QStringLiteral("Результатов"), stats.attempts},
        {QStringLiteral("Средний балл"), number(stats.meanMark)},
        {QStringLiteral("Средний процент баллов"), number(stats.meanPercent)},
    };
    for (auto mark = stats.marks.crbegin(); mark != stats.marks.crend(); ++mark)
        table.above.append({QStringLiteral("Оценка %1").arg(mark->first), mark->second});
    if (!stats.unreadable.isEmpty()) {
        QVariantList line{QStringLiteral("Не прочитаны")};
        for (const QString& file : stats.unreadable)
            line.append(file);
        table.above.append(line);
    }
    table.headers = statsQuestionHeaders();
    table.decimals = {0, 0, 0, 1, 1, 0};
    for (const LessonStats::Question& q : stats.hardestFirst())
        table.rows.append({q.TestID, ansiToWide(q.MyTestText), q.attempts, q.facility,
                           number(q.discrimination), commonWrongText(q)});
    return table;
}
