/*
 * Describes a lesson's statistics as lists of columns, one list or more for each kind of row: the
 * whole lesson, a question, a response, or a question paired with a response. A column holds its
 * header, the function that reads its value from the row, and, where set, decimals, JSON keys and
 * a sort key. Lists build on one another: columnsOver turns columns over a part into columns over
 * the object that holds it, and the verdict list copies columns from the question list. Each list
 * is a local static, built on first call and shared as a constant afterwards.
 */
#include "reports/StatsColumns.h"

#include "reports/SchoolFigureColumns.h"

namespace {

using Question = LessonStats::Question;
using Response = LessonStats::Response;

// Follows a short sentence that names the figure, as "Пределы решаемости. ", since the text itself
// does not say whose limits they are. It is built at program start and the column lists on first
// call, so no static initialiser in another source file may call columns(): this string might not
// exist yet.
const QString kInterval =
    QStringLiteral("С уверенностью 95 % настоящее значение лежит между «от» и «до»: столько "
                   "показал бы вопрос на многих таких же классах. Чем меньше ответов, тем "
                   "шире пределы.");

// A question's common wrong answer with how often it was given: "y (2)".
std::optional<QString> commonWrongText(const Question& q) {
    // Without a common wrong answer the whole text is absent, so the cell does not show a bare
    // "(0)".
    if (!q.commonWrongAnswer)
        return std::nullopt;
    // Only the count goes through arg(), on the literal alone. The answer is joined by plus, so a
    // "%1" that a pupil typed stays as it is.
    return LessonStats::answerText(*q.commonWrongAnswer) +
           QStringLiteral(" (%1)").arg(q.commonWrongCount);
}

// Keeps a missing text apart from a blank one: nullopt stays nullopt, while a blank answer that
// was really given is converted and stays present.
std::optional<QString> wide(const std::optional<AnsiString>& text) {
    return text ? std::optional(ansiToWide(*text)) : std::nullopt;
}

// Handed to columnsOver to reach the school figures inside the statistics. The reference must
// point into stats itself: a lambda with no stated return type would return a copy, and the
// std::function would then hand out a reference to a temporary.
const SchoolFigures& figuresOf(const LessonStats& stats) { return stats.figures; }

// Used twice, for the "verdictWhy" JSON key of the question list and for the "Почему" column of
// the verdict list, so both give the same reason.
FigureValue whyOf(const Question& q) { return Figure::text(q.verdictWhy); }

// Does for a given answer what figuresOf does for the statistics, and must return a reference into
// its argument for the same reason.
const Response& responseOf(const GivenAnswer& a) { return a.response; }

} // namespace

// The columns of one question. Where the shown text joins two facts, the JSON splits them: a cell
// "y (2)" becomes the answer "y" under commonWrongAnswer and 2 under commonWrongCount. The short
// headers "от" and "до" serve both facility and discrimination, so they make sense only beside the
// column whose limits they are; the full headers name the figure. Verdicts sort by the number of
// their enumerator, so reordering that enum reorders a sorted table.
const FigureColumns<Question>& StatsQuestions::columns() {
    // Each column is paired with its enumerator, and statsVerdictColumns() picks columns by using
    // those enumerators as indexes. A new column therefore needs an enumerator of its own, and its
    // place in the list must agree with it.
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
              "верного ответа с баллами за остальные вопросы. Около нуля — вопрос различает "
              "слабо; ключ стоит проверить, когда ниже нуля и «до»"),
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
                  // As text "y (12)" would sort before "y (9)"; by count 9 comes before 12. A
                  // question without a common wrong answer gets an empty key, not a zero.
                  return q.commonWrongAnswer ? Figure::whole(q.commonWrongCount) : FigureValue();
              },
          .align = FigureAlign::Left}},
        {Verdict,
         {.header = QStringLiteral("Вывод"),
          .toolTip = QStringLiteral("Что делать с вопросом; почему — в подсказке вывода, цвета "
                                    "объяснены рядом с диаграммой"),
          .value =
              [](const Question& q) { return Figure::text(LessonStats::verdictText(q.verdict)); },
          .json = {{QStringLiteral("verdict")}, {QStringLiteral("verdictWhy"), whyOf}},
          // In the order of the rules that give them.
          .sortKey = [](const Question& q) { return Figure::whole(qint64(q.verdict)); }}},
    });
    return columns;
}

// Holds just the number of results that the other figures rest on. Those figures are in
// statsFigureColumns(), so a table that wants both must take both lists.
const FigureColumns<LessonStats>& statsBasisColumns() {
    static const FigureColumns<LessonStats> columns{
        {.header = QStringLiteral("Результатов"),
         .value = [](const LessonStats& s) { return Figure::whole(s.attempts); },
         .json = {{QStringLiteral("attempts")}}},
    };
    return columns;
}

// The order of the steps below is the order of the columns: the means, the school's three figures,
// then median, range and deviation, and last the reliability with its question count and the
// standard error. The first two groups come from the shared lists over SchoolFigures, so their
// headers, tool-tips and decimals are changed there and not here.
const FigureColumns<LessonStats>& statsFigureColumns() {
    static const FigureColumns<LessonStats> columns = [] {
        // The type is written out so that the function returns a reference: the adapted columns
        // then read the figures in place, without copying them for every cell.
        const std::function<const SchoolFigures&(const LessonStats&)> figures = figuresOf;
        FigureColumns<LessonStats> c = columnsOver(meanColumns(), figures);
        // Moving is allowed because columnsOver makes a new list over LessonStats, which lives
        // until the loop ends. The constant list behind schoolFigureColumns() is over another type
        // and stays whole.
        for (FigureColumn<LessonStats>& school : columnsOver(schoolFigureColumns(), figures))
            c.push_back(std::move(school));
        c.push_back({.header = QStringLiteral("Медиана процента"),
                     .brief = QStringLiteral("Медиана"),
                     .toolTip = QStringLiteral(
                         "Медиана — процент, выше и ниже которого по половине результатов."),
                     .decimals = 1,
                     .value = [](const LessonStats& s) { return Figure::number(s.medianPercent); },
                     .json = {{QStringLiteral("medianPercent")}}});
        // One column to a reader, two numbers to a program. With a least percent of 40 and a
        // greatest of 95 the cell holds the range of both, while the JSON gives minPercent 40 and
        // maxPercent 95, each through a function of its own since a range is not a single number.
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
        // The full header says that the deviation is of percents, not of marks. The short one
        // drops the word, and there the tool-tip tells it.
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
        // Read together with α, which may rest on fewer questions than the lesson has. It is a
        // whole number and so sets no decimals.
        c.push_back({.header = QStringLiteral("Вопросов в расчёте α"),
                     .value = [](const LessonStats& s) { return Figure::whole(s.alphaQuestions); },
                     .json = {{QStringLiteral("alphaQuestions")}},
                     .summaryLine = 0});
        // In percent points, hence one decimal as for the other percents. For α one decimal would
        // be too coarse: 0.695 and 0.704 would both read 0.7.
        c.push_back({.header = QStringLiteral("Стандартная ошибка процента"),
                     .decimals = 1,
                     .value = [](const LessonStats& s) { return Figure::number(s.sem); },
                     .json = {{QStringLiteral("sem")}},
                     .summaryLine = 0});
        return c;
    }();
    return columns;
}

// The count and the unlisted classes have to be read together. If 8А has a list and two of its
// pupils are missing, while 8Б has results but no list, the first column shows 2 and the last
// names 8Б: nothing is known of who is missing there, so 2 is not the whole number. The column of
// names sets no JSON key, unlike its two neighbours.
const FigureColumns<LessonStats>& statsAbsenceColumns() {
    static const FigureColumns<LessonStats> columns{
        {.header = QStringLiteral("Не сдавали"),
         .toolTip = QStringLiteral("Сколько учеников из списков классов не сдавали урок: у них нет "
                                   "учтённого результата. Считаются классы, у которых есть "
                                   "список в папке списков классов"),
         .value = [](const LessonStats& s) { return Figure::whole(s.absentees.missed()); },
         .json = {{QStringLiteral("missed")}}},
        {.header = QStringLiteral("Кто не сдавал"),
         .value =
             [](const LessonStats& s) {
                 // The names keep the order of absent(). Each carries its class, because one
                 // lesson's results may come from several classes, and two of them may have pupils
                 // of the same name.
                 QStringList names;
                 for (const Absentees::Pupil& pupil : s.absentees.absent())
                     names.append(pupilWithClass(pupil));
                 // When nobody is absent this is a list with no entries, not an unset value.
                 return FigureValue(names);
             },
         .align = FigureAlign::Left},
        {.header = QStringLiteral("Нет списка класса"),
         .toolTip = QStringLiteral("Классы с результатами урока, списка которых нет в папке: "
                                   "кто из них не сдавал, не сказать"),
         .value = [](const LessonStats& s) { return FigureValue(s.absentees.unlisted()); },
         .json = {{QStringLiteral("unlistedClasses")}},
         .align = FigureAlign::Left},
    };
    return columns;
}

// Both parts go through a single arg() call, which fills %1 and %2 in one pass. With two calls in
// a row, a "%2" inside a name would itself be replaced by the class.
QString pupilWithClass(const Absentees::Pupil& pupil) {
    return QStringLiteral("%1 (%2)").arg(ansiToWide(pupil.FIO),
                                         Absentees::className(pupil.MyClass, pupil.MyClassLitera));
}

// The columns of one response to a question. statsAnswerColumns() takes over this whole list, so a
// column added, moved or reworded here changes there as well. The answer is shown through
// answerText, but its JSON is the converted text itself, so the two may differ.
const FigureColumns<Response>& StatsResponses::columns() {
    // The count of right answers is kept as a number because one answer can be right in one
    // version of the lesson and wrong in another: of 5 such answers 3 may be right, which a plain
    // yes or no could not say. If the question had 20 answers in all, the same row's share is
    // 25.0.
    static const FigureColumns<Response> columns = placed<Response>({
        {Answer,
         {.header = QStringLiteral("Ответ"),
          .value =
              [](const Response& r) { return Figure::text(LessonStats::answerText(r.answer)); },
          // As given, a blank one too.
          .json = {{QStringLiteral("answer"),
                    [](const Response& r) { return Figure::text(ansiToWide(r.answer)); }}},
          .align = FigureAlign::Left}},
        {Count,
         {.header = QStringLiteral("Ответов"),
          .value = [](const Response& r) { return Figure::whole(r.count); },
          .json = {{QStringLiteral("count")}}}},
        {Share,
         {.header = QStringLiteral("Доля, %"),
          .toolTip = QStringLiteral("Доля всех ответов на вопрос"),
          .decimals = 1,
          .value = [](const Response& r) { return Figure::number(r.share); },
          .json = {{QStringLiteral("share")}}}},
        {Right,
         {.header = QStringLiteral("Верных"),
          // The window says "верно" or "неверно" instead of a count.
          .brief = QStringLiteral("Верно?"),
          .toolTip = QStringLiteral("Сколько раз этот ответ засчитан верным. Один и тот же ответ "
                                    "бывает верен в одной версии урока и неверен в другой"),
          .value = [](const Response& r) { return Figure::whole(r.rightCount); },
          .json = {{QStringLiteral("rightCount")}}}},
        {MeanRest,
         {.header = QStringLiteral("Средний балл за остальные вопросы"),
          .toolTip = QStringLiteral(
              "Сколько в среднем баллов за остальные вопросы у тех, кто так ответил. Случайно "
              "он может немного разойтись с баллом у верного ответа: надёжна ли разница, "
              "говорит «Различение» с его пределами"),
          .decimals = 2,
          .value = [](const Response& r) { return Figure::number(r.meanRest); },
          .json = {{QStringLiteral("meanRest")}}}},
        {Discrimination,
         {.header = QStringLiteral("Различение"),
          .toolTip = QStringLiteral(
              "Насколько чаще этот ответ выбирают сильные ученики, от −100 до 100: связь ответа "
              "с баллами за остальные вопросы. У верного ответа оно должно быть выше нуля. "
              "Неверный ответ, у которого и «от» выше нуля, сильные выбирают не случайно: "
              "проверьте ключ"),
          .decimals = 1,
          .value = [](const Response& r) { return Figure::number(r.discrimination); },
          .json = {{QStringLiteral("discrimination")}}}},
        {DiscriminationLow,
         {.header = QStringLiteral("Различение от"),
          .brief = QStringLiteral("от"),
          .toolTip = QStringLiteral("Пределы различения. ") + kInterval,
          .decimals = 1,
          .value = [](const Response& r) { return Figure::number(r.discriminationLow); },
          .json = {{QStringLiteral("discriminationLow")}}}},
        {DiscriminationHigh,
         {.header = QStringLiteral("Различение до"),
          .brief = QStringLiteral("до"),
          .toolTip = QStringLiteral("Пределы различения. ") + kInterval,
          .decimals = 1,
          .value = [](const Response& r) { return Figure::number(r.discriminationHigh); },
          .json = {{QStringLiteral("discriminationHigh")}}}},
        {Pupils,
         {.header = QStringLiteral("Ученики"),
          .toolTip = QStringLiteral("Кто так ответил; ×2 — ответил так в двух результатах"),
          .value =
              [](const Response& r) {
                  // The names are only converted here, in the order stored. Repeats are neither
                  // counted nor joined, so the "×2" that the tool-tip explains must already be
                  // part of the stored text.
                  QStringList names;
                  for (const AnsiString& pupil : r.pupils)
                      names.append(ansiToWide(pupil));
                  return FigureValue(names);
              },
          .json = {{QStringLiteral("students")}},
          .align = FigureAlign::Left}},
    });
    return columns;
}

// Sets the question's number and text before the response's columns, so that each row can be read
// without a heading over it. Rows for different answers to one question therefore repeat both.
// These two leading columns set no JSON keys, while the response's columns are described with
// theirs.
const FigureColumns<GivenAnswer>& statsAnswerColumns() {
    static const FigureColumns<GivenAnswer> columns = [] {
        FigureColumns<GivenAnswer> c{
            {.header = QStringLiteral("№"),
             .value = [](const GivenAnswer& a) { return Figure::whole(a.question.TestID); }},
            {.header = QStringLiteral("Вопрос"),
             .value =
                 [](const GivenAnswer& a) {
                     return Figure::text(ansiToWide(a.question.MyTestText));
                 },
             .align = FigureAlign::Left},
        };
        const std::function<const Response&(const GivenAnswer&)> response = responseOf;
        // As with the school figures above, the columns are moved out of a new list, and the one
        // that StatsResponses::columns() keeps is not touched. The first call here also builds
        // that list if nothing has asked for it yet.
        for (FigureColumn<GivenAnswer>& answer : columnsOver(StatsResponses::columns(), response))
            c.push_back(std::move(answer));
        return c;
    }();
    return columns;
}

// A short list for reading the verdicts alone: which question, what to do with it, and the figures
// that led there. The first two columns are taken from the question list, so their values and
// sorting cannot drift from the full table.
const FigureColumns<Question>& statsVerdictColumns() {
    static const FigureColumns<Question> columns = [] {
        const FigureColumns<Question>& questions = StatsQuestions::columns();
        // A copy on purpose: the question list is shared and constant, and its own column must go
        // on being called "Вывод".
        FigureColumn<Question> verdict = questions[StatsQuestions::Verdict];
        // Nothing but the header changes. The copy keeps its tool-tip, its sorting by rule and
        // both JSON keys, so the reason remains in this column's JSON though the next column shows
        // it as well.
        verdict.header = QStringLiteral("Итог");
        return FigureColumns<Question>{questions[StatsQuestions::Number],
                                       verdict,
                                       {.header = QStringLiteral("Почему"),
                                        .toolTip = QStringLiteral("Цифры, по которым сделан вывод"),
                                        .value = whyOf,
                                        .align = FigureAlign::Left}};
    }();
    return columns;
}
