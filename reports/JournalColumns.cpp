/*
 * Defines the figures of a journal's lessons as columns whose functions take a journal and a
 * lesson index. The mean comes first, then the school figures, then the count of pupils who did
 * not take the lesson. Both public functions hand out lists built once, on first use, and kept
 * until the program ends.
 */
#include "reports/JournalColumns.h"

#include "reports/SchoolFigureColumns.h"

namespace {

const SchoolFigures& figuresOf(const JournalLesson& l) { return l.journal.lessonFigures(l.lesson); }

// The rows every journal shows.
FigureColumns<JournalLesson> figureRows() {
    FigureColumns<JournalLesson> rows{
        // The companion gives the means apart, as "lessonMeans".
        {.header = QStringLiteral("Средний балл"),
         .decimals = 2,
         .value =
             [](const JournalLesson& l) { return Figure::number(l.journal.lessonMean(l.lesson)); }},
    };
    const std::function<const SchoolFigures&(const JournalLesson&)> figures = figuresOf;
    for (FigureColumn<JournalLesson>& row : columnsOver(schoolFigureColumns(), figures)) {
        row.toolTip += QStringLiteral(" По оценкам, которые показаны в клетках.");
        rows.push_back(std::move(row));
    }
    return rows;
}

FigureColumn<JournalLesson> notTakenRow() {
    return {.header = Journal::notTakenLabel(),
            .value =
                [](const JournalLesson& l) {
                    // Without a class list the figure is none, not 0, which would claim that
                    // nobody missed the lesson.
                    return l.journal.classList() ? Figure::whole(l.journal.notTaken(l.lesson))
                                                 : FigureValue();
                },
            .json = {{QStringLiteral("notTaken")}}};
}

FigureColumns<JournalLesson> withNotTaken() {
    FigureColumns<JournalLesson> rows = figureRows();
    rows.push_back(notTakenRow());
    return rows;
}

} // namespace

const FigureColumns<JournalLesson>& journalLessonColumns() {
    static const FigureColumns<JournalLesson> columns = withNotTaken();
    return columns;
}

const FigureColumns<JournalLesson>& journalBottomRows(const Journal& journal) {
    // The static list depends on no journal, so one copy serves them all; the class list is looked
    // at anew on each call.
    static const FigureColumns<JournalLesson> withoutList = figureRows();
    return journal.classList() ? journalLessonColumns() : withoutList;
}
