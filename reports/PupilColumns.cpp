#include "reports/PupilColumns.h"

#include "common/DateTimeValue.h"

namespace {

using Result = PupilCard::Result;

// As the table shows it: "05.10.2026 09:00".
std::optional<QString> shownDate(const Result& r) {
    if (!r.MyDateTime)
        return std::nullopt;
    return DateTimeValue::toQDateTime(*r.MyDateTime).toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

std::optional<QString> isoDate(const Result& r) {
    return r.MyDateTime ? std::optional(DateTimeValue::isoText(*r.MyDateTime)) : std::nullopt;
}

FigureColumn<Result> textColumn(const QString& header, const QString& key,
                                AnsiString Result::*field) {
    return {.header = header,
            .value = [field](const Result& r) { return Figure::text(ansiToWide(r.*field)); },
            .json = {{key}},
            .align = FigureAlign::Left};
}

} // namespace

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
