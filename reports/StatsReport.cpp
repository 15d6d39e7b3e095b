#include "reports/StatsReport.h"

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
    const QString answer = ansiToWide(*question.commonWrongAnswer);
    return (answer.trimmed().isEmpty() ? QStringLiteral("без ответа") : answer) +
           QStringLiteral(" (%1)").arg(question.commonWrongCount);
}

ReportTable statsReport(const LessonStats& stats, const LessonName& lesson) {
    return statsReport(stats, lesson, stats.hardestFirst());
}

ReportTable statsReport(const LessonStats& stats, const LessonName& lesson,
                        const std::vector<LessonStats::Question>& questions) {
    ReportTable table;
    table.name = QStringLiteral("Статистика");
    table.above = {
        {QStringLiteral("Предмет"), lesson.subject},
        {QStringLiteral("Раздел"), lesson.theme},
        {QStringLiteral("Тема урока"), lesson.lesson},
        {QStringLiteral("Результатов"), stats.attempts},
        {QStringLiteral("Средний балл"), ReportTable::number(stats.meanMark)},
        {QStringLiteral("Средний процент баллов"), ReportTable::number(stats.meanPercent)},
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
    for (const LessonStats::Question& q : questions)
        table.rows.append({q.TestID, ansiToWide(q.MyTestText), q.attempts, q.facility,
                           ReportTable::number(q.discrimination), commonWrongText(q)});
    return table;
}
