#include "reports/StatsReport.h"

#include "reports/SchoolFigureTexts.h"

namespace {

// The lines above both sheets after whose data they hold: which of a
// pupil's results count, and how many do.
QList<QVariantList> countedLines(const LessonStats& stats) {
    return {{QStringLiteral("Попытки"), AttemptChoice::label(stats.counting)},
            {QStringLiteral("Результатов"), stats.attempts}};
}

QString pupilsText(const std::vector<AnsiString>& pupils) {
    QStringList names;
    names.reserve(qsizetype(pupils.size()));
    for (const AnsiString& pupil : pupils)
        names.append(ansiToWide(pupil));
    return names.join(QStringLiteral(", "));
}

} // namespace

const QStringList& statsQuestionHeaders() {
    static const QStringList headers = {
        QStringLiteral("№"),
        QStringLiteral("Вопрос"),
        QStringLiteral("Версия"),
        QStringLiteral("Ответов"),
        QStringLiteral("Решаемость, %"),
        QStringLiteral("Решаемость от"),
        QStringLiteral("Решаемость до"),
        QStringLiteral("Дискриминация"),
        QStringLiteral("Дискриминация от"),
        QStringLiteral("Дискриминация до"),
        QStringLiteral("Эффективность"),
        QStringLiteral("α без вопроса"),
        QStringLiteral("Частый неверный ответ"),
        QStringLiteral("Вывод"),
    };
    return headers;
}

QString answerText(const AnsiString& answer) {
    const QString text = ansiToWide(answer);
    return text.trimmed().isEmpty() ? QStringLiteral("без ответа") : text;
}

QString commonWrongText(const LessonStats::Question& question) {
    if (!question.commonWrongAnswer)
        return {};
    return answerText(*question.commonWrongAnswer) +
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
    table.above = scope.lines() + countedLines(stats);
    table.above += QList<QVariantList>{
        {QStringLiteral("Средний балл"), ReportTable::number(stats.figures.meanMark)},
        {QStringLiteral("Средний процент баллов"), ReportTable::number(stats.figures.meanPercent)},
    };
    const QVariantList figures = schoolFigureCells(stats.figures);
    for (qsizetype i = 0; i < figures.size(); ++i)
        table.above.append({schoolFigureLabels()[i], figures[i]});
    table.above += QList<QVariantList>{
        {QStringLiteral("Медиана процента"), ReportTable::number(stats.medianPercent)},
        {QStringLiteral("Стандартное отклонение процента"), ReportTable::number(stats.sdPercent)},
        {QStringLiteral("Надёжность теста (α)"), ReportTable::number(stats.alpha)},
        {QStringLiteral("Вопросов в расчёте α"),
         stats.alphaQuestions ? QVariant(*stats.alphaQuestions) : QVariant()},
        {QStringLiteral("Стандартная ошибка процента"), ReportTable::number(stats.sem)},
    };
    for (auto mark = stats.marks.crbegin(); mark != stats.marks.crend(); ++mark)
        table.above.append({QStringLiteral("Оценка %1").arg(mark->first), mark->second});
    table.addUnreadable(stats.unreadable);
    table.headers = statsQuestionHeaders();
    table.decimals = {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 3, 0, 0};
    for (const LessonStats::Question& q : questions)
        table.rows.append({q.TestID, ansiToWide(q.MyTestText), q.versions, q.attempts, q.facility,
                           q.facilityLow, q.facilityHigh, ReportTable::number(q.discrimination),
                           ReportTable::number(q.discriminationLow),
                           ReportTable::number(q.discriminationHigh),
                           ReportTable::number(q.efficiency), ReportTable::number(q.alphaIfDeleted),
                           commonWrongText(q), LessonStats::verdictText(q.verdict)});
    return table;
}

ReportTable responsesReport(const LessonStats& stats, const ReportScope& scope) {
    ReportTable table;
    table.name = QStringLiteral("Ответы");
    table.title = scope.title(QStringLiteral("Ответы на вопросы"));
    table.above = scope.lines() + countedLines(stats);
    table.headers = {QStringLiteral("№"),
                     QStringLiteral("Вопрос"),
                     QStringLiteral("Ответ"),
                     QStringLiteral("Ответов"),
                     QStringLiteral("Доля, %"),
                     QStringLiteral("Верных"),
                     QStringLiteral("Средний балл за остальные вопросы"),
                     QStringLiteral("Ученики")};
    table.decimals = {0, 0, 0, 0, 1, 0, 2, 0};
    for (const LessonStats::Question& q : stats.questions)
        for (const LessonStats::Response& r : q.responses)
            table.rows.append({q.TestID, ansiToWide(q.MyTestText), answerText(r.answer), r.count,
                               r.share, r.rightCount, r.meanRest, pupilsText(r.pupils)});
    return table;
}
