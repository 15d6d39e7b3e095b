/*
 * Describes the columns of the term tables as data: a header, a function that takes the figure
 * from a row, and json keys. Small factories make one column each from a pointer to a Row member;
 * named puts the columns that name a row before a copy of the common figures. The sets are
 * function-local statics built on first use, so one may call another without depending on the
 * initialization order across files.
 */
#include "reports/TermColumns.h"

#include "catalogue/Absentees.h"
#include "reports/SchoolFigureColumns.h"

namespace {

using Row = TermFigures::Row;

// The lambda captures the pointer to member by value, so the column stays usable after the factory
// returns; the text is widened when a row is read, not here.
FigureColumn<Row> textColumn(const QString& header, const QString& key, AnsiString Row::*text) {
    return {.header = header,
            .value = [text](const Row& r) { return Figure::text(ansiToWide(r.*text)); },
            .json = {{key}},
            .align = FigureAlign::Left};
}

FigureColumn<Row> subjectColumn() {
    return textColumn(QStringLiteral("Предмет"), QStringLiteral("MySubject"), &Row::MySubject);
}

FigureColumn<Row> countColumn(const QString& header, const QString& toolTip, const QString& key,
                              int Row::*count) {
    return {.header = header,
            .toolTip = toolTip,
            .value = [count](const Row& r) { return Figure::whole(r.*count); },
            .json = {{key}}};
}

FigureColumn<Row> absentColumn(const QString& header, const QString& toolTip, const QString& key,
                               std::optional<int> Row::*count) {
    return {.header = header,
            .toolTip = toolTip,
            .value =
                [count](const Row& r) {
                    // An empty optional is passed on as empty, so a count that is not there stays
                    // distinct from a count of 0.
                    const std::optional<int>& n = r.*count;
                    return Figure::whole(n ? std::optional<qint64>(*n) : std::nullopt);
                },
            .json = {{key}}};
}

FigureColumns<Row> named(std::initializer_list<FigureColumn<Row>> names) {
    // The naming columns come first and figures() last, with nothing else added: TermReport takes
    // columns.size() less figures().size() as the number of frozen columns, 2 for classes and 1
    // for the school.
    FigureColumns<Row> columns(names);
    for (const FigureColumn<Row>& column : TermColumns::figures())
        columns.push_back(column);
    return columns;
}

} // namespace

const FigureColumns<Row>& TermColumns::figures() {
    static const FigureColumns<Row> columns = [] {
        FigureColumns<Row> c{
            countColumn(QStringLiteral("Уроков"), QStringLiteral("Разных уроков среди результатов"),
                        QStringLiteral("lessons"), &Row::lessons),
            countColumn(QStringLiteral("Писали"), QStringLiteral("Учеников с результатами"),
                        QStringLiteral("wrote"), &Row::wrote),
            {.header = QStringLiteral("Результатов"),
             .toolTip = QStringLiteral("Учтённых результатов: по выбору попыток"),
             .value = [](const Row& r) { return Figure::whole(r.figures.results); },
             .json = {{QStringLiteral("results")}}},
        };
        // The return type is spelled out because a plain lambda would return a copy of
        // SchoolFigures, and the reference given out by the std::function would then refer to a
        // dead temporary.
        const std::function<const SchoolFigures&(const Row&)> figuresOf =
            [](const Row& r) -> const SchoolFigures& { return r.figures; };
        // The mean mark, not the percent: the catalogue has marks alone.
        c.push_back(columnsOver(meanColumns(), figuresOf).front());
        for (FigureColumn<Row>& column : columnsOver(schoolFigureColumns(), figuresOf))
            c.push_back(std::move(column));
        c.push_back(absentColumn(QStringLiteral("В списке"),
                                 QStringLiteral("Учеников в файлах списков классов"),
                                 QStringLiteral("listed"), &Row::listed));
        c.push_back(absentColumn(
            QStringLiteral("Не сдавали"),
            QStringLiteral("По каждому уроку — ученики списка без результата этого урока; "
                           "сумма по урокам"),
            QStringLiteral("missed"), &Row::missed));
        return c;
    }();
    return columns;
}

const FigureColumns<Row>& TermColumns::classes() {
    static const FigureColumns<Row> columns = named({
        {.header = QStringLiteral("Класс"),
         .value =
             [](const Row& r) {
                 // One column for the reader but two json fields, so the number and the letter
                 // stay apart there, each with a function of its own.
                 return Figure::text(Absentees::className(r.MyClass, r.MyClassLitera));
             },
         .json = {{QStringLiteral("MyClass"),
                   [](const Row& r) { return Figure::text(ansiToWide(r.MyClass)); }},
                  {QStringLiteral("MyClassLitera"),
                   [](const Row& r) { return Figure::text(ansiToWide(r.MyClassLitera)); }}},
         .align = FigureAlign::Left},
        subjectColumn(),
    });
    return columns;
}

const FigureColumns<Row>& TermColumns::parallels() {
    static const FigureColumns<Row> columns = named({
        textColumn(QStringLiteral("Параллель"), QStringLiteral("MyClass"), &Row::MyClass),
        subjectColumn(),
    });
    return columns;
}

const FigureColumns<Row>& TermColumns::school() {
    static const FigureColumns<Row> columns = named({subjectColumn()});
    return columns;
}
