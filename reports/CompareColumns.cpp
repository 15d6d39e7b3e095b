/*
 * Builds the column lists for the tables that compare classes; a column pairs a header with a
 * function that takes one figure from a class's row or from a question. The fixed lists are built
 * once, on first use, and returned by reference, so a caller that wants more columns adds them to
 * a copy. The facility column is made anew for each group, because its header and its figures
 * depend on that group.
 */
#include "reports/CompareColumns.h"

#include "reports/SchoolFigureColumns.h"

namespace {

using Group = ClassComparison::Group;
using Question = ClassComparison::Question;

// Has to return a reference into the group. A lambda with a deduced return type would return a
// copy, and the reference passed on through std::function would then dangle.
const SchoolFigures& figuresOf(const Group& group) { return group.figures; }

// A mark nobody got shows 0 and not an empty cell: with three 5s and seven 4s, the column for 5
// gives 3 and the one for 2 gives 0. Without JSON keys, the column is left out of the JSON.
FigureColumn<Group> markColumn(int mark) {
    return {.header = QStringLiteral("Оценок «%1»").arg(mark), .value = [mark](const Group& g) {
                const auto count = g.marks.find(mark);
                return Figure::whole(count == g.marks.end() ? 0 : count->second);
            }};
}

} // namespace

const FigureColumns<Group>& compareClassColumns() {
    static const FigureColumns<Group> columns = [] {
        FigureColumns<Group> c{
            {.header = QStringLiteral("Класс"),
             .value = [](const Group& g) { return Figure::text(ClassComparison::groupName(g)); },
             .align = FigureAlign::Left},
            {.header = QStringLiteral("Результатов"),
             .value = [](const Group& g) { return Figure::whole(g.figures.results); },
             .json = {{QStringLiteral("results")}}},
        };
        // The type is written out because columnsOver deduces both record types from it, which it
        // cannot do from a bare function or a lambda.
        const std::function<const SchoolFigures&(const Group&)> figures = figuresOf;
        // columnsOver returns a new list each time, so moving its columns out leaves the shared
        // lists whole.
        for (const auto* part : {&meanColumns(), &schoolFigureColumns()})
            for (FigureColumn<Group>& column : columnsOver(*part, figures))
                c.push_back(std::move(column));
        // The marks the school's figures are of, highest first.
        for (const int mark : {5, 4, 3, 2, 1})
            c.push_back(markColumn(mark));
        return c;
    }();
    return columns;
}

const FigureColumns<Group>& compareAbsenceColumns() {
    static const FigureColumns<Group> columns{
        {.header = QStringLiteral("В списке"),
         .toolTip = QStringLiteral("Сколько учеников в списке класса; пусто — списка класса нет "
                                   "в папке списков классов"),
         .value = [](const Group& g) { return Figure::whole(g.absentees.listed()); },
         .json = {{QStringLiteral("listed")}}},
        {.header = QStringLiteral("Не сдавали"),
         .toolTip = QStringLiteral("Сколько учеников из списка класса не сдавали урок: у них нет "
                                   "учтённого результата"),
         .value = [](const Group& g) { return Figure::whole(g.absentees.missed()); },
         .json = {{QStringLiteral("missed")}}},
        {.header = QStringLiteral("Кто не сдавал"),
         // The classes together name nobody: each is on its own row.
         .value =
             [](const Group& g) {
                 if (g.all || !g.absentees.missed())
                     return FigureValue();
                 QStringList names;
                 for (const Absentees::Pupil& pupil : g.absentees.absent())
                     names.append(ansiToWide(pupil.FIO));
                 return FigureValue(names);
             },
         .json = {{QStringLiteral("absent")}},
         .align = FigureAlign::Left},
    };
    return columns;
}

const FigureColumns<Question>& compareQuestionColumns() {
    static const FigureColumns<Question> columns{
        {.header = QStringLiteral("№"),
         .value = [](const Question& q) { return Figure::whole(q.TestID); },
         .json = {{QStringLiteral("TestID")}}},
        {.header = QStringLiteral("Вопрос"),
         .value = [](const Question& q) { return Figure::text(ansiToWide(q.MyTestText)); },
         .json = {{QStringLiteral("MyTestText")}},
         .align = FigureAlign::Left},
    };
    return columns;
}

// The column keeps a reference to the group, so the group has to outlive every use of the column;
// never pass a temporary. The question may come from another group's list, as in
// questionsByClassReport, where the rows are those of all classes together.
FigureColumn<Question> facilityColumn(const Group& group) {
    return {.header = ClassComparison::groupName(group),
            .decimals = 1,
            // A class that was not asked the question has none.
            .value =
                [&group](const Question& q) {
                    return Figure::number(ClassComparison::facilityOf(group, q));
                },
            .json = {{QStringLiteral("facility")}}};
}
