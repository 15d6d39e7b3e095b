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

ReportScope lessonScope(const LessonName& lesson, ReportScope within) {
    within.subject = lesson.subject;
    within.theme = lesson.theme;
    within.lesson = lesson.lesson;
    return within;
}

ReportTable statsReport(const LessonStats& stats, const ReportScope& scope) {
    return statsReport(stats, scope, stats.hardestFirst());
}

ReportTable statsReport(const LessonStats& stats, const ReportScope& scope,
                        const std::vector<LessonStats::Question>& questions) {
    ReportTable table;
    table.name = QStringLiteral("Статистика");
    table.title = scope.title(QStringLiteral("Статистика урока"));
    table.above = scope.lines();
    table.above += QList<QVariantList>{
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
