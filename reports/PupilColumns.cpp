/*
 * Describes the two tables of a pupil's card, one of results and one of subjects, as lists of
 * columns. Each column carries its header, the function that takes its figure from a row, and its
 * JSON key, with a separate JSON function where the two forms differ. Each list is built on the
 * first call and the same one is returned afterwards, so callers share it and must not expect it
 * to vary by pupil.
 */
#include "reports/PupilColumns.h"

#include "common/DateTimeValue.h"

namespace {

using Result = PupilCard::Result;

// As the table shows it: "05.10.2026 09:00".
std::optional<QString> shownDate(const Result& r) {
    // A result without a date gives nullopt, which Figure::text turns into an empty figure instead
    // of a made-up date.
    if (!r.MyDateTime)
        return std::nullopt;
    return DateTimeValue::toQDateTime(*r.MyDateTime).toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

// The JSON form of the same moment that shownDate() formats for people; both are absent together.
std::optional<QString> isoDate(const Result& r) {
    return r.MyDateTime ? std::optional(DateTimeValue::isoText(*r.MyDateTime)) : std::nullopt;
}

// Works for any record type, since the field comes as a pointer to member: &Result::MySubject and
// &Row::MySubject share this code. The lambda keeps the pointer by value, so it outlives this
// call. An empty field gives an empty text, not a none, and Figure::sortable() treats both alike.
template <class Rec>
FigureColumn<Rec> textColumn(const QString& header, const QString& key, AnsiString Rec::*field) {
    return {.header = header,
            .value = [field](const Rec& r) { return Figure::text(ansiToWide(r.*field)); },
            .json = {{key}},
            .align = FigureAlign::Left};
}

} // namespace

// Each column is paired with its name from the enum, so a new one needs both an enum entry and a
// pair here. The header "Файл" is also looked up by its text in pupilReport(), so the two must
// change together.
const FigureColumns<Result>& PupilResults::columns() {
    static const FigureColumns<Result> columns = placed<Result>({
        {Date,
         {.header = QStringLiteral("Дата"),
          .value = [](const Result& r) { return Figure::text(shownDate(r)); },
          .json = {{QStringLiteral("date"),
                    [](const Result& r) { return Figure::text(isoDate(r)); }}},
          .align = FigureAlign::Left}},
        {Subject,
         textColumn(QStringLiteral("Предмет"), QStringLiteral("MySubject"), &Result::MySubject)},
        {Theme, textColumn(QStringLiteral("Раздел"), QStringLiteral("MyTheme"), &Result::MyTheme)},
        {Lesson,
         textColumn(QStringLiteral("Урок"), QStringLiteral("MySubTheme"), &Result::MySubTheme)},
        {Retake,
         {.header = QStringLiteral("Попытка"),
          .toolTip = QStringLiteral("«пересдача»: раньше на карточке есть результат того же урока"),
          .value =
              [](const Result& r) {
                  // The table shows a word for a retake and an empty cell otherwise, whereas the
                  // JSON below gives true or false in both cases.
                  return Figure::text(r.retake ? std::optional(QStringLiteral("пересдача"))
                                               : std::nullopt);
              },
          .json = {{QStringLiteral("retake"),
                    [](const Result& r) { return Figure::yesNo(r.retake); }}}}},
        {Mark,
         {.header = QStringLiteral("Оценка"),
          .value = [](const Result& r) { return Figure::whole(r.ResScore); },
          .json = {{QStringLiteral("ResScore")}}}},
        {Percent,
         {.header = QStringLiteral("Процент"),
          .toolTip = QStringLiteral("Баллы верных ответов от баллов всех вопросов результата"),
          .decimals = 1,
          .value = [](const Result& r) { return Figure::number(r.percent); },
          .json = {{QStringLiteral("percent")}}}},
        {File,
         {.header = QStringLiteral("Файл"),
          .value = [](const Result& r) { return Figure::text(r.file); },
          .json = {{QStringLiteral("file")}},
          .align = FigureAlign::Left}},
    });
    return columns;
}

// Here Subject names the enum's column, so the row type goes by Row. The means and the trend go
// through Figure::number and stay none when the card has no value, while the count of results is a
// whole number.
const FigureColumns<PupilCard::Subject>& PupilSubjects::columns() {
    using Row = PupilCard::Subject;
    static const FigureColumns<Row> columns = placed<Row>({
        {Subject,
         textColumn(QStringLiteral("Предмет"), QStringLiteral("MySubject"), &Row::MySubject)},
        {Results,
         {.header = QStringLiteral("Результатов"),
          .value = [](const Row& s) { return Figure::whole(s.results); },
          .json = {{QStringLiteral("results")}}}},
        {Mark,
         {.header = QStringLiteral("Средний балл"),
          .decimals = 2,
          .value = [](const Row& s) { return Figure::number(s.meanMark); },
          .json = {{QStringLiteral("meanMark")}}}},
        {Percent,
         {.header = QStringLiteral("Средний процент баллов"),
          .brief = QStringLiteral("Средний процент"),
          .toolTip = QStringLiteral("По результатам предмета с баллами"),
          .decimals = 1,
          .value = [](const Row& s) { return Figure::number(s.meanPercent); },
          .json = {{QStringLiteral("meanPercent")}}}},
        {Trend,
         {.header = QStringLiteral("Тренд процента, п. за урок"),
          .brief = QStringLiteral("Тренд, п. за урок"),
          .toolTip = QStringLiteral(
              "На сколько пунктов в среднем меняется процент от урока к уроку: по последней "
              "попытке каждого урока предмета; его нет, пока таких уроков с баллами меньше трёх"),
          .decimals = 2,
          .value = [](const Row& s) { return Figure::number(s.trend); },
          .json = {{QStringLiteral("trend")}}}},
    });
    return columns;
}
