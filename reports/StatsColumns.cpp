#include "reports/StatsColumns.h"

#include "reports/SchoolFigureColumns.h"

namespace {

using Question = LessonStats::Question;

const QString kInterval =
    QStringLiteral("С уверенностью 95 % настоящее значение лежит между «от» и «до»: столько "
                   "показал бы вопрос на многих таких же классах. Чем меньше ответов, тем "
                   "шире пределы.");

// A question's common wrong answer with how often it was given: "y (2)".
std::optional<QString> commonWrongText(const Question& q) {
    if (!q.commonWrongAnswer)
        return std::nullopt;
    return answerText(*q.commonWrongAnswer) + QStringLiteral(" (%1)").arg(q.commonWrongCount);
}

std::optional<QString> wide(const std::optional<AnsiString>& text) {
    return text ? std::optional(ansiToWide(*text)) : std::nullopt;
}

const SchoolFigures& figuresOf(const LessonStats& stats) { return stats.figures; }

} // namespace

QString answerText(const AnsiString& answer) {
    const QString text = ansiToWide(answer);
    return text.trimmed().isEmpty() ? QStringLiteral("без ответа") : text;
}

const FigureColumns<Question>& StatsQuestions::columns() {
    static const FigureColumns<Question> columns = placed<Question>({
        {Number,
         {.header = QStringLiteral("№"),
          .toolTip = QStringLiteral("Номер вопроса в уроке"),
          .value = [](const Question& q) { return Figure::whole(q.TestID); },
          .json = {{QStringLiteral("TestID")}}}},
        {Text,
         {.header = QStringLiteral("Вопрос"),
          .toolTip = QStringLiteral("Вопрос, изменённый в новой версии урока, — это другая строка"),
          .value = [](const Question& q) { return Figure::text(ansiToWide(q.MyTestText)); },
          .json = {{QStringLiteral("MyTestText")}},
          .align = FigureAlign::Left}},
        {Versions,
         {.header = QStringLiteral("Версия"),
          .toolTip = QStringLiteral("Версии урока, в результатах которых задан этот вопрос"),
          .value = [](const Question& q) { return Figure::text(q.versions); },
          .json = {{QStringLiteral("MyVersion")}}}},
        {Answers,
         {.header = QStringLiteral("Ответов"),
          .toolTip = QStringLiteral("Сколько раз на вопрос ответили; заданный в результате "
                                    "дважды считается дважды"),
          .value = [](const Question& q) { return Figure::whole(q.attempts); },
          .json = {{QStringLiteral("attempts")}}}},
        {Facility,
         {.header = QStringLiteral("Решаемость, %"),
          .toolTip = QStringLiteral("Доля ответов на вопрос, данных верно"),
          .decimals = 1,
          .value = [](const Question& q) { return Figure::number(q.facility); },
          .json = {{QStringLiteral("facility")}}}},
        {FacilityLow,
         {.header = QStringLiteral("Решаемость от"),
          .brief = QStringLiteral("от"),
          .toolTip = QStringLiteral("Пределы решаемости. ") + kInterval,
          .decimals = 1,
          .value = [](const Question& q) { return Figure::number(q.facilityLow); },
          .json = {{QStringLiteral("facilityLow")}}}},
        {FacilityHigh,
         {.header = QStringLiteral("Решаемость до"),
          .brief = QStringLiteral("до"),
          .toolTip = QStringLiteral("Пределы решаемости. ") + kInterval,
          .decimals = 1,
          .value = [](const Question& q) { return Figure::number(q.facilityHigh); },
          .json = {{QStringLiteral("facilityHigh")}}}},
        {Discrimination,
         {.header = QStringLiteral("Дискриминация"),
          .toolTip = QStringLiteral(
              "Насколько вопрос отделяет сильных учеников от слабых, от −100 до 100: связь "
              "верного ответа с баллами за остальные вопросы. Около нуля или ниже — вопрос "
              "стоит проверить"),
          .decimals = 1,
          .value = [](const Question& q) { return Figure::number(q.discrimination); },
          .json = {{QStringLiteral("discrimination")}}}},
        {DiscriminationLow,
         {.header = QStringLiteral("Дискриминация от"),
          .brief = QStringLiteral("от"),
          .toolTip = QStringLiteral("Пределы дискриминации. ") + kInterval,
          .decimals = 1,
          .value = [](const Question& q) { return Figure::number(q.discriminationLow); },
          .json = {{QStringLiteral("discriminationLow")}}}},
        {DiscriminationHigh,
         {.header = QStringLiteral("Дискриминация до"),
          .brief = QStringLiteral("до"),
          .toolTip = QStringLiteral("Пределы дискриминации. ") + kInterval,
          .decimals = 1,
          .value = [](const Question& q) { return Figure::number(q.discriminationHigh); },
          .json = {{QStringLiteral("discriminationHigh")}}}},
        {Efficiency,
         {.header = QStringLiteral("Эффективность"),
          .toolTip = QStringLiteral(
              "Дискриминация в процентах от наибольшей, какая возможна при такой решаемости: "
              "очень лёгкий или очень трудный вопрос не может сильно различать учеников, и "
              "эффективность говорит, хорош ли он для своей трудности"),
          .decimals = 1,
          .value = [](const Question& q) { return Figure::number(q.efficiency); },
          .json = {{QStringLiteral("efficiency")}}}},
        {AlphaIfDeleted,
         {.header = QStringLiteral("α без вопроса"),
          .toolTip = QStringLiteral("Надёжность теста (α) без этого вопроса. Если она выше, чем "
                                    "у всего теста, вопрос проверяет не то же, что остальные"),
          .decimals = 3,
          .value = [](const Question& q) { return Figure::number(q.alphaIfDeleted); },
          .json = {{QStringLiteral("alphaIfDeleted")}}}},
        {CommonWrong,
         {.header = QStringLiteral("Частый неверный ответ"),
          .toolTip = QStringLiteral("Неверный ответ, данный чаще других, и сколько раз"),
          .value = [](const Question& q) { return Figure::text(commonWrongText(q)); },
          .json = {{QStringLiteral("commonWrongAnswer"),
                    [](const Question& q) { return Figure::text(wide(q.commonWrongAnswer)); }},
                   {QStringLiteral("commonWrongCount"),
                    [](const Question& q) { return Figure::whole(q.commonWrongCount); }}},
          // By how often, not by the answer's text.
          .sortKey =
              [](const Question& q) {
                  return q.commonWrongAnswer ? Figure::whole(q.commonWrongCount) : FigureValue();
              },
          .align = FigureAlign::Left}},
        {Verdict,
         {.header = QStringLiteral("Вывод"),
          .toolTip = QStringLiteral("Что делать с вопросом; цвета объяснены рядом с диаграммой"),
          .value =
              [](const Question& q) { return Figure::text(LessonStats::verdictText(q.verdict)); },
          .json = {{QStringLiteral("verdict")}},
          // In the order of the rules that give them.
          .sortKey = [](const Question& q) { return Figure::whole(qint64(q.verdict)); }}},
    });
    return columns;
}

const FigureColumns<LessonStats>& statsBasisColumns() {
    static const FigureColumns<LessonStats> columns{
        {.header = QStringLiteral("Результатов"),
         .value = [](const LessonStats& s) { return Figure::whole(s.attempts); },
         .json = {{QStringLiteral("attempts")}}},
    };
    return columns;
}

const FigureColumns<LessonStats>& statsFigureColumns() {
    static const FigureColumns<LessonStats> columns = [] {
        const std::function<const SchoolFigures&(const LessonStats&)> figures = figuresOf;
        FigureColumns<LessonStats> c = columnsOver(meanColumns(), figures);
        for (FigureColumn<LessonStats>& school : columnsOver(schoolFigureColumns(), figures))
            c.push_back(std::move(school));
        c.push_back({.header = QStringLiteral("Медиана процента"),
                     .brief = QStringLiteral("Медиана"),
                     .toolTip = QStringLiteral(
                         "Медиана — процент, выше и ниже которого по половине результатов."),
                     .decimals = 1,
                     .value = [](const LessonStats& s) { return Figure::number(s.medianPercent); },
                     .json = {{QStringLiteral("medianPercent")}}});
        c.push_back(
            {.header = QStringLiteral("Размах"),
             .toolTip = QStringLiteral(
                 "Наименьший и наибольший процент баллов среди учтённых результатов"),
             .decimals = 1,
             .value =
                 [](const LessonStats& s) { return Figure::range(s.minPercent, s.maxPercent); },
             .json = {{QStringLiteral("minPercent"),
                       [](const LessonStats& s) { return Figure::number(s.minPercent); }},
                      {QStringLiteral("maxPercent"),
                       [](const LessonStats& s) { return Figure::number(s.maxPercent); }}}});
        c.push_back({.header = QStringLiteral("Стандартное отклонение процента"),
                     .brief = QStringLiteral("Стандартное отклонение"),
                     .toolTip = QStringLiteral(
                         "Стандартное отклонение — насколько проценты результатов в среднем "
                         "отходят от среднего: чем оно больше, тем сильнее класс разошёлся."),
                     .decimals = 1,
                     .value = [](const LessonStats& s) { return Figure::number(s.sdPercent); },
                     .json = {{QStringLiteral("sdPercent")}}});
        // The page gives these three on a line of their own, with what they
        // are over and why one is missing.
        c.push_back({.header = QStringLiteral("Надёжность теста (α)"),
                     .decimals = 3,
                     .value = [](const LessonStats& s) { return Figure::number(s.alpha); },
                     .json = {{QStringLiteral("alpha")}},
                     .summaryLine = 0});
        c.push_back({.header = QStringLiteral("Вопросов в расчёте α"),
                     .value = [](const LessonStats& s) { return Figure::whole(s.alphaQuestions); },
                     .json = {{QStringLiteral("alphaQuestions")}},
                     .summaryLine = 0});
        c.push_back({.header = QStringLiteral("Стандартная ошибка процента"),
                     .decimals = 1,
                     .value = [](const LessonStats& s) { return Figure::number(s.sem); },
                     .json = {{QStringLiteral("sem")}},
                     .summaryLine = 0});
        return c;
    }();
    return columns;
}

const FigureColumns<GivenAnswer>& statsAnswerColumns() {
    static const FigureColumns<GivenAnswer> columns{
        {.header = QStringLiteral("№"),
         .value = [](const GivenAnswer& a) { return Figure::whole(a.question.TestID); }},
        {.header = QStringLiteral("Вопрос"),
         .value =
             [](const GivenAnswer& a) { return Figure::text(ansiToWide(a.question.MyTestText)); },
         .align = FigureAlign::Left},
        {.header = QStringLiteral("Ответ"),
         .value = [](const GivenAnswer& a) { return Figure::text(answerText(a.response.answer)); },
         // As given, a blank one too.
         .json = {{QStringLiteral("answer"),
                   [](const GivenAnswer& a) {
                       return Figure::text(ansiToWide(a.response.answer));
                   }}},
         .align = FigureAlign::Left},
        {.header = QStringLiteral("Ответов"),
         .value = [](const GivenAnswer& a) { return Figure::whole(a.response.count); },
         .json = {{QStringLiteral("count")}}},
        {.header = QStringLiteral("Доля, %"),
         .decimals = 1,
         .value = [](const GivenAnswer& a) { return Figure::number(a.response.share); },
         .json = {{QStringLiteral("share")}}},
        {.header = QStringLiteral("Верных"),
         .value = [](const GivenAnswer& a) { return Figure::whole(a.response.rightCount); },
         .json = {{QStringLiteral("rightCount")}}},
        {.header = QStringLiteral("Средний балл за остальные вопросы"),
         .decimals = 2,
         .value = [](const GivenAnswer& a) { return Figure::number(a.response.meanRest); },
         .json = {{QStringLiteral("meanRest")}}},
        {.header = QStringLiteral("Ученики"),
         .value =
             [](const GivenAnswer& a) {
                 QStringList names;
                 for (const AnsiString& pupil : a.response.pupils)
                     names.append(ansiToWide(pupil));
                 return FigureValue(names);
             },
         .json = {{QStringLiteral("students")}},
         .align = FigureAlign::Left},
    };
    return columns;
}
